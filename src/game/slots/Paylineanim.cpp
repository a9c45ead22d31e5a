/*
 * Plays the show of the winning lines: all of them together, then one after another with boxes, a
 * sound and a message. Each step starts the next from the end of its tween, so the sequence needs
 * no timer of its own. The group of all lines stays in place and is hidden by its alpha, while the
 * shape of a single win is made for its turn and disposed after it.
 */
#include "game/slots/Paylineanim.h"

#include "game/account/Virality.h"
#include "game/core/GlobalVars.h"
#include "game/core/MachineState.h"
#include "game/core/Numbers.h"
#include "game/core/SoundManager.h"
#include "game/layout/Slots1GamescreenVars.h"
#include "game/slots/DrawPaylines.h"
#include "game/slots/Reels.h"

namespace game {

Paylineanim::Paylineanim(App& app, Art art, Reels& reels, std::vector<LineWin> wins)
    : View(app, std::move(art)), reels_(reels), wins_(std::move(wins)) {
    allLines_ = add(make<Group>());
    // These lines are drawn without boxes; the boxed form comes with a win's own turn.
    for (const LineWin& win : wins_)
        allLines_->add(DrawPaylines::getPayline(rowsOf(win), win.line));
    message_ = add(make<Group>());
    shortLineBlink();
}

void Paylineanim::onDispose() {
    app.soundFXs.stopSound("Reel_Match");
}

void Paylineanim::blinkAll(double seconds) {
    clearMessage();
    tween(*allLines_, seconds).from({.alpha = 0}).to({.alpha = 1}).repeat(2).onEnd([this] {
        // Hidden but kept, so that the single lines show alone and a later blink can fade the
        // group in again.
        allLines_->alpha = 0;
        individualBlink(0);
    });
}

void Paylineanim::individualBlink(std::size_t position) {
    // Past the last win the long blink takes over; an empty list of wins gets here at once.
    if (position == wins_.size())
        return longLineBlink();

    const LineWin& win = wins_[position];
    // Index 0 puts the line beneath the message.
    Node& shape = addAt(getWinPayline(win), 0);
    // The position is captured by value and the next turn starts after the disposal, so two single
    // lines are never on show together.
    tween(shape, 0.7).from({.alpha = 0.8}).repeat(2).onEnd([this, &shape, position] {
        shape.dispose();
        individualBlink(position + 1);
    });
    elementBlinking(win);
    // Ends the previous win's sound, so that two of them do not overlap.
    app.soundFXs.stopSound("Reel_Match");
    playSound("Reel_Match", 0.5);
    payPerLineFunc(win);
}

Ref<Node> Paylineanim::getWinPayline(const LineWin& win) const {
    const Payline& rows = rowsOf(win);
    const Ref<Polyline> shape = DrawPaylines::getPayline(rows, win.line, win.count);
    // The frames are children of the line, so they blink with it and are disposed with it.
    for (int reel = 0; reel < win.count; ++reel)
        shape->add(animation("Reel_Animation_Type_01_", 35))
            .at(DrawPaylines::frameCorner(reel, rows[reel]))
            .scaled(1.12, 1.1);
    return *shape;
}

void Paylineanim::elementBlinking(const LineWin& win) {
    for (int reel = 0; reel < win.count; ++reel)
        reels_.pulse(reel, rowsOf(win)[reel]);
    // The flag is set before publishing, so further wins across all reels publish nothing while it
    // stays set.
    if (win.count == reelCount && app.globals.PUBLISH_ACTION && !app.globals.INAROW) {
        app.globals.INAROW = true;
        Virality(app).publishAchievement(Achievement::FiveOfAKind);
    }
}

void Paylineanim::payPerLineFunc(const LineWin& win) {
    using Vars = Slots1GamescreenVars;
    // A payout of 0 is taken to mean a bonus game.
    const std::string pay = win.payout == 0 ? ": You got a Bonus Game!" : " Paid: " + decimal(win.payout);
    clearMessage();
    message_->add(image("FreeSpinBoard")).at(Vars::paylineBoardX, Vars::paylineBoardY);
    message_
        ->add(label("Payline " + std::to_string(win.line) + pay, font::bold, Vars::payPerLineWidth,
                    Vars::payPerLineHeight, Vars::payPerLineSize))
        .at(Vars::payPerLineX, Vars::payPerLineY)
        .bold();
}

const Payline& Paylineanim::rowsOf(const LineWin& win) const {
    return app.machine.machineConfig.plin.at(win.line - 1);
}

} // namespace game
