/*
 * Moves the columns by the travel that the motion clock gives for the moment, making cells as they
 * come into sight and disposing those that leave it. A spin first renumbers the tapes from the
 * last result and then runs; the stop order fixes the landing place, and from there on symbols
 * come from the result instead of the old strip. Anchors, motion and result must therefore change
 * together. The landing delays count from the start of the run, not of the hop before it.
 */
#include "game/slots/Reels.h"

#include "game/core/MachineState.h"
#include "game/core/SoundManager.h"
#include "game/layout/Slots1GamescreenVars.h"
#include "game/slots/Wrapped.h"

#include <cmath>
#include <utility>

namespace game {

namespace {

using Vars = Slots1GamescreenVars;

constexpr double pitch = Vars::distanceBWreels;
// Places count upward while rows count downward, so the top row holds the highest place of the
// window.
constexpr int topRowPlace = rowCount - 1, lastReel = reelCount - 1;

struct Hop {
    double distance, seconds;
};

/// The last one ends them all.
constexpr Hop hops[] = {{pitch, 0.15}, {pitch, 0.17}, {pitch, 0.21}, {pitch, 0.23}, {pitch / 2, 0.05}};

} // namespace

Reels::Reels(App& app, CellMaker makeCell) : View(app), makeCell_(std::move(makeCell)) {
    // The anchor may lie beyond the end of a short strip, since `symbolAt` wraps it.
    for (int reel = lastReel; reel >= 0; --reel)
        tapes_[reel] = {.column = add(make<Group>()).at(Vars::reelColX[reel], 0),
                        .anchor = ReelClock::columnLength(reel) - rowCount};
    reelArrangement();
    animate();
}

void Reels::spinAnimation() {
    reelArrangement();
    run();
}

void Reels::jumpReel() {
    reelArrangement();
    // The last reel's 0.05 s end the whole hop. The first has then used a third of its 0.15 s,
    // which the quadratic ease turns into 5/9 of a pitch, and `run` takes over from there.
    const double seconds = hops[lastReel].seconds;
    const auto nudge = [this](double time) {
        for (int reel = 0; reel < reelCount; ++reel)
            show(reel, hops[reel].distance * eased(Ease::QuadOut, time / hops[reel].seconds));
    };
    tween(seconds).number(0, seconds, nudge).ease(Ease::Linear).onEnd([this] {
        run();
        // `land` found the reels not yet moving and left the stop order to this moment.
        if (result_)
            stopReelTimer();
    });
}

void Reels::land(const SpinResult& result, Callback onLanded) {
    result_ = result;
    onLanded_ = std::move(onLanded);
    if (moving_)
        stopReelTimer();
}

void Reels::pulse(int reel, int row) {
    Node& symbol = *resultCell(reel, row).children().front();
    const Rect size = symbol.localBounds();
    // The shift of 2% up and to the left takes up most of the 5% growth, so the symbol swells
    // roughly about its middle.
    tween(symbol, 0.7)
        .from({.x = -0.02 * size.width, .y = -0.02 * size.height, .scale = 1.05})
        .to({.x = 0, .y = 0, .scale = 1})
        .ease(Ease::BackInOut)
        .repeat(2);
}

void Reels::scatterElementBlinking(const std::string& symbol) {
    constexpr double amplitude = Vars::scatterBob;
    for (int row = 0; row < rowCount; ++row)
        for (int reel = 0; reel < reelCount; ++reel)
            if (result_->windowRow[row][reel] == symbol)
                tween(resultCell(reel, row), 0.3)
                    .by({.y = reel % 2 == 0 ? -amplitude : amplitude})
                    .repeat(Tween::endless)
                    .backAndForth();
}

void Reels::advance(double) {
    if (!moving_)
        return;
    for (int reel = 0; reel < reelCount; ++reel)
        show(reel, motion_.travel(reel, elapsed()));
    // Tested after the drawing, so that a frame beyond the settling time still sets the columns
    // exactly at rest.
    moving_ = !motion_.stopOrdered() || elapsed() < motion_.landingTime(lastReel) + ReelClock::settleSeconds;
}

void Reels::onDispose() {
    // Normally the first reel's landing ends this sound, but the view may go before that.
    app.soundFXs.stopSound("reelSpinMusic");
}

void Reels::reelArrangement() {
    const std::optional<SpinResult> last = std::exchange(result_, {});
    const ReelClock lastMotion = std::exchange(motion_, ReelClock());
    moving_ = false;
    for (int reel = 0; reel < reelCount; ++reel) {
        Tape& tape = tapes_[reel];
        // A quick player spins again while the last reels still settle.
        const double offset = last ? tape.column->y - lastMotion.landingPitches(reel) * pitch : 0;
        // The stop becomes the new place 0 to top row, so the same symbols stay in sight under new
        // numbers. Without a result the old anchor holds.
        if (last)
            tape.anchor = last->stops[reel];
        // The cells are keyed by the old numbering and cannot be carried over.
        tape.column->disposeChildren();
        tape.cells.clear();
        show(reel, offset);
    }
}

void Reels::run() {
    ReelClock::Offsets offsets;
    // Wherever a column stands now, after a hop or in mid-settling, becomes the offset that the
    // clock lets fade, so the start shows no jump.
    for (int reel = 0; reel < reelCount; ++reel)
        offsets[reel] = tapes_[reel].column->y;
    motion_ = ReelClock(offsets);
    playSound("reelSpinMusic", 1, 999);
    startSpinTime_ = app.clock.now();
    moving_ = true;
}

void Reels::stopReelTimer() {
    motion_.orderStop(elapsed() + 0.05);
    // After a late answer, a cell that is just coming into sight may have become one of the result's.
    for (int reel = 0; reel < reelCount; ++reel)
        dropCells(reel, 0, motion_.landingPitches(reel) - 1);

    // Landing times count from the start of the run, hence the subtraction. For an order given at
    // 0.5 s the first reel lands at 0.1 + 1.2 * (1 - 0.1 / 3.2) = 1.2625 s, so this waits 0.7625
    // s.
    after(motion_.landingTime(0) - elapsed(), [this] {
        app.soundFXs.stopSound("reelSpinMusic");
        playSound("reelSpinMusic1", 0.8);
    });
    after(motion_.landingTime(lastReel) - elapsed(), std::move(onLanded_));
}

void Reels::show(int reel, double travel) {
    tapes_[reel].column->y = travel;
    // With three rows, a travel of 2.5 pitches needs places 2 to 5, four cells, while exactly 2
    // pitches need just 2 to 4.
    const int lowest = static_cast<int>(std::floor(travel / pitch));
    const int highest = static_cast<int>(std::ceil(travel / pitch)) + topRowPlace;
    dropCells(reel, lowest, highest);
    for (int place = lowest; place <= highest; ++place)
        cell(reel, place);
}

void Reels::dropCells(int reel, int lowestKept, int highestKept) {
    std::erase_if(tapes_[reel].cells, [=](const auto& entry) {
        const bool dropped = entry.first < lowestKept || entry.first > highestKept;
        if (dropped)
            entry.second->dispose();
        return dropped;
    });
}

Group& Reels::cell(int reel, int place) {
    Tape& tape = tapes_[reel];
    // The lookup itself inserts an empty holder for a new place, which is filled below.
    Ref<Group>& holder = tape.cells[place];
    if (!holder) {
        // The holder bobs and the symbol within it pulses, so that neither displaces the other.
        holder = tape.column->add(make<Group>()).at(0, Vars::reelColY - place * pitch);
        holder->add(makeCell_(symbolAt(reel, place)));
    }
    return *holder;
}

Group& Reels::resultCell(int reel, int row) {
    // For example, reel 0 with a prompt order lands 18 - 4 = 14 pitches on; with three rows its
    // top row is then place 16 and its bottom row place 14.
    return cell(reel, motion_.landingPitches(reel) + topRowPlace - row);
}

const std::string& Reels::symbolAt(int reel, int place) const {
    const std::vector<std::string>& strip = app.machine.machineConfig.reels[reel];
    const auto onStrip = [&strip](int top, int row) -> const std::string& {
        const int length = static_cast<int>(strip.size());
        return strip[wrapped(top % length + row, length)];
    };
    // Below the landing place the old strip runs on, the window's rows come from the result, and
    // above them the strip continues from the new stop. If the reel lands at 14 with three rows,
    // place 13 is old, 14 to 16 are the window, and 17 is row -1, the symbol before the stop.
    if (!motion_.stopOrdered() || place < motion_.landingPitches(reel))
        return onStrip(tapes_[reel].anchor, topRowPlace - place);
    const int row = motion_.landingPitches(reel) + topRowPlace - place;
    return row >= 0 ? result_->windowRow[row][reel] : onStrip(result_->stops[reel], row);
}

} // namespace game
