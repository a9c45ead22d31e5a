/*
 * Plays the whole credit once and splits the payout before the screen is drawn, so a tap decides
 * only where the next share appears. Each tap locks the group of spots and opens the hole, and the
 * dig counter then chooses between a chest and the skull. A chest unlocks the group while spots
 * remain; otherwise the game ends after a pause.
 */
#include "game/bonus/digging/GoldDigger.h"

#include "game/bonus/digging/DigSplit.h"
#include "game/bonus/digging/DigSpot.h"
#include "game/core/Numbers.h"
#include "game/layout/GoldDiggerVars.h"

namespace game {

namespace {

using Vars = GoldDiggerVars;

constexpr Color inkColor = 0x4A2408, messageOutline = 0x06386E;
constexpr int columns = 3;
constexpr double endPause = 2;

} // namespace

GoldDigger::GoldDigger(App& app) : MiniGameScreen(app, "hideGoldDigger") {
    borrow(app.assets);
}

void GoldDigger::start() {
    playWholeCredit([this](const PlayResult& result) {
        winAmt_ = result.payout;
        diggArray_ = splitIntoDigs(winAmt_, app.random);
        enqueueSound("treasure", "GoldDigger/treasure.mp3");
        enqueueSound("hauntedSkull", "GoldDigger/whoosh.mp3");
        getAtlas2("goldDigger", {"Background.jpg", "goldDigger.xml"}, [this] { drawGame(); });
    });
}

void GoldDigger::drawGame() {
    add(image("Background")).scaled(Vars::bgScaleX, 1);
    TextField& messageTxt = add(label("Dig For Treasure. Careful! A Skull Ends The Game!", font::regular,
                                      Vars::messageTxtWidth, Vars::messageTxtHeight, Vars::messageTxtSize))
                                .at(Vars::messageTxtX, Vars::messageTxtY)
                                .outlined(messageOutline);
    tween(messageTxt, 0.3).delay(3).to({.alpha = 0});
    drawSpots();
    add(label("WIN", font::impact, Vars::winLableTxtWidth, Vars::winLableTxtHeight, Vars::winLableTxtSize))
        .at(Vars::winLableTxtX, Vars::winLableTxtY)
        .outlined(inkColor);
}

void GoldDigger::drawSpots() {
    diggSpots_ = add(make<Group>());
    for (int index = 0; index < digSpotCount; ++index) {
        // Rows fill from left to right: index 5 lands in column 2 of row 1.
        const int column = index % columns, row = index / columns;
        diggSpots_->add(make<DigSpot>(app, art(), [this](DigSpot& spot) { diggIt(spot); }))
            .at(Vars::diggSpotsX + column * Vars::diggSpotsOffsetX,
                Vars::diggSpotsY + row * Vars::diggSpotsOffsetY);
    }
}

void GoldDigger::diggIt(DigSpot& spot) {
    // Locks all the spots, not just this one, so that two digs can't overlap and take the counter
    // forward together.
    diggSpots_->touchable = false;
    spot.showDiggAnim([this, &spot] { uncover(spot); });
}

void GoldDigger::uncover(DigSpot& spot) {
    const int dig = diggCount_++;
    // With three amounts, digs 0 to 2 bring chests and dig 3 the skull. An empty list brings the
    // skull at the first dig.
    if (dig == std::ssize(diggArray_)) {
        spot.showSkull([this] { after(endPause, [this] { showGameOver(); }); });
        return;
    }
    showWinPerDig(dig, diggArray_[dig]);
    spot.showTreasureChest(diggArray_[dig], [this] {
        // The counter already includes this dig. When nine amounts were dealt, the ninth chest
        // leaves no spot for a skull, so the game ends from here.
        if (diggCount_ < digSpotCount)
            diggSpots_->touchable = true;
        else
            after(endPause, [this] { showGameOver(); });
    });
}

void GoldDigger::showWinPerDig(int row, double amount) {
    add(image("Coin_HUD")).at(Vars::chipsIconX, Vars::chipsIconY + row * Vars::chipsIconOffsetY).scaled(0.5);
    add(label(decimal(amount), font::bold, Vars::winPerDigTxtWidth, Vars::winPerDigTxtHeight,
              Vars::winPerDigTxtSize))
        .at(Vars::winPerDigTxtX, Vars::winPerDigTxtY + row * Vars::winPerDigTxtOffsetY)
        .aligned(Align::Left)
        .colored(inkColor);
}

void GoldDigger::showGameOver() {
    publishAchievement();
    // The result is the payout itself, not the sum of the amounts shown, which may differ from it.
    showResult(winAmt_);
}

} // namespace game
