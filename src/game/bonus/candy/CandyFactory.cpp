/*
 * Plays the candy game from an outcome that is known before the card is drawn. `start` places the
 * play and loads the art, and `setupCard` prepares the card and the whole order of calls. Each
 * press then rolls out three calls, which fly to their cell or off the card, until `lastCall_` is
 * reached and the popup opens.
 */
#include "game/bonus/candy/CandyFactory.h"

#include "game/account/Virality.h"
#include "game/core/GlobalVars.h"
#include "game/core/MachineState.h"
#include "game/core/Numbers.h"
#include "game/layout/CandyFactoryVars.h"

namespace game {

namespace {

using Vars = CandyFactoryVars;

// Equals the length of an outcome's band, so the last call of a band is also the last of a press.
constexpr int callsPerPress = 3;

} // namespace

CandyFactory::CandyFactory(App& app) : MiniGameScreen(app, "hidePickGangstar") {
    app.globals.BONUS_GAME_NAME = "Dezad Erudaru";
    // `roomSpinButton` takes its faces from the room's art.
    borrow(app.machine.assets);
}

void CandyFactory::start() {
    playWholeCredit([this](const PlayResult& result) {
        winAmt_ = result.payout;
        // Loading starts only after the answer, so `setupCard` has both the art and the outcome.
        getAtlas2("CandyFactory", {"Background.jpg", "candyFactory.xml"},
                  [this, outcome = result.outcome] { setupCard(outcome); });
    });
}

void CandyFactory::setupCard(MiniGameOutcome outcome) {
    const CandyCard card = dealCandyCard(app.random);
    calls_ = setupCallingNumberArray(card, outcome, app.random);
    lastCall_ = tierOf(outcome).band.back();

    add(image("Background"));
    add(image("base")).at(Vars::bingoCardX, Vars::bingoCardY);
    add(image("candyMachine")).at(Vars::candyMachineX, Vars::candyMachineY);
    drawCard(card);
    candyButton_ = add(roomSpinButton([this] { startNumberCall(); }))
                       .at(Vars::readyBtnX, Vars::readyBtnY)
                       .scaled(Vars::readyBtnScale);
    addPatternButtons();
    setupPrize();
    Virality(app).publishAction("master", "bonus_game");
}

void CandyFactory::drawCard(const CandyCard& card) {
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            const Point cell{Vars::numTxtX[column], Vars::numTxtY + row * Vars::numTxtOffsetY};
            // Remembered for `checkMatch`, which sends a called candy to this place, over the
            // faded one.
            candyOnCard_[card[row][column]] = cell;
            add(candy(card[row][column])).at(cell).faded(0.3);
        }
    }
}

void CandyFactory::addPatternButtons() {
    for (int index = 0; index < 3; ++index)
        add(button("pattern" + std::to_string(index + 1)))
            .at(Vars::patternButtonsX + index * Vars::patternButtonsOffsetX, Vars::patternButtonsY);
}

void CandyFactory::setupPrize() {
    for (int row = 0; const OutcomeTier& tier : outcomeTiers) {
        // Shows the credit times the tier's multiplier: a credit of 50 gives 75 for Orange.
        const std::string prize = decimal(app.machine.totalMinigameCredit * tier.multiplier);
        add(label(bandText(tier) + " Prize: " + prize, font::bold, Vars::winLevelWidth, Vars::winLevelHeight,
                  Vars::winLevelSize))
            .at(Vars::winLevelX, Vars::winLevelY[row++])
            .aligned(Align::Left)
            .colored(0x000000);
    }
    arrow_ = add(image("arrow")).at(Vars::winLevelX - Vars::arrowOffsetX, Vars::winLevelY[0]);
}

void CandyFactory::startNumberCall() {
    after(0.5, [this] { numberRollout(); });
}

void CandyFactory::numberRollout() {
    // The arrow already points at the first band on the first press. Later presses move it down
    // one row, so calls 4 to 6 belong to the second.
    if (callCount_ > 0)
        tween(*arrow_, 0.5).by({.y = Vars::arrowOffsetY}).ease(Ease::BackInOut);

    constexpr double delay = 0.1, roll = 0.5;
    for (int place = 0; place < callsPerPress; ++place) {
        // Steps count from 1, so the counter rises before the lookup.
        const int number = calls_.at(++callCount_);
        Image& called = add(candy(number)).at(Vars::bingoBallRolloutX, Vars::bingoBallRolloutY).scaled(0.5);
        tween(called, roll)
            .delay(delay)
            .by({.x = (place - 1) * Vars::bingoBallRollout, .y = 2 * Vars::bingoBallRollout})
            .ease(Ease::BackInOut)
            .onEnd([this, &called, number] { checkMatch(called, number); });
    }

    // For Indigo `lastCall_` is 9, so the third press ends the game. The button is armed again
    // only when the roll is over; the last press waits two seconds more, which leaves time for the
    // half-second flight of `checkMatch`.
    if (callCount_ < lastCall_)
        after(delay + roll, [this] { candyButton_->arm(); });
    else
        after(delay + roll + 2, [this] { showGameSummary(); });
}

void CandyFactory::checkMatch(Image& called, int number) {
    if (const auto cell = candyOnCard_.find(number); cell != candyOnCard_.end())
        tween(called, 0.5).to({.x = cell->second.x, .y = cell->second.y, .scale = 1});
    else
        tween(called, 0.5).to({.y = Vars::trashIt});
}

void CandyFactory::showGameSummary() {
    // Only the amount shown is rounded; the payout was credited when the answer came.
    showResult(rounded(winAmt_));
}

Ref<Image> CandyFactory::candy(int number) const {
    return image("c" + std::to_string(number));
}

} // namespace game
