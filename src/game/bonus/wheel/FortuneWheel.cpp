/*
 * Runs one bet per spin. The wheel starts turning at once, and the answer to the bet then tells it
 * on which segment to rest. When it rests, the win is written out, added to the total and handed
 * to the tally, whose callback decides between another spin and the closing total. Each step
 * starts from the end of the one before, so spins can't overlap.
 */
#include "game/bonus/wheel/FortuneWheel.h"

#include "engine/Random.h"
#include "game/bonus/wheel/Wheel.h"
#include "game/bonus/wheel/WheelSegments.h"
#include "game/bonus/wheel/WheelTally.h"
#include "game/core/MachineState.h"
#include "game/core/Numbers.h"
#include "game/layout/FortuneWheelVars.h"

namespace game {

namespace {

using Vars = FortuneWheelVars;

constexpr Color labelColor = 0xFFD95A;

} // namespace

FortuneWheel::FortuneWheel(App& app)
    : MiniGameScreen(app, "hideFortuneWheel"), plays_(splitCredit(app.machine.totalMinigameCredit)) {}

void FortuneWheel::start() {
    enqueueSound("wheelSpin", "VozizEdirive/fan.mp3");
    getAtlas2("FortuneWheel", {"FortuneWheel1.xml", "WheelOfFortune_Room_BG.jpg", "WheelOfFortune.png"},
              [this] { createWheel(); });
}

void FortuneWheel::createWheel() {
    add(image("WheelOfFortune_Room_BG"));
    add(image("TitleBar_WheelOfFortune")).at(Vars::titleX, Vars::titleY);
    add(image("BottomBar_WheelOfFortune")).at(Vars::scoreBaseX, Vars::scoreBaseY);
    add(image("Wheel_BG")).at(Vars::wheelBaseX, Vars::wheelBaseY);
    // The order of adding is the order of drawing: the wheel covers its base, and the arrow and
    // the cap stay on top of it.
    wheel_ = add(make<Wheel>(app, art()));
    add(image("WheelOfFortune_Arrow_Counter")).at(Vars::winIndicatorX, Vars::winIndicatorY);
    add(image("WheelOfFortune_Top")).at(Vars::wheelCapX, Vars::wheelCapY);
    drawTexts();
    tally_ = add(make<WheelTally>(app, plays_.count));
    const StartButton::Faces faces{.up = texture("Wheel_Spin_BTN_01"), .busy = texture("Wheel_Spin_BTN_02")};
    spinBtn_ = add(make<StartButton>(faces, [this] { spinNow(); })).at(Vars::spinbutX, Vars::spinbutY);
    // Has to come last, since it arms the button and writes to the text made above.
    resetWeel();
}

void FortuneWheel::drawTexts() {
    add(label("Bonus:", font::bold, Vars::betLblTxtWidth, Vars::betLblTxtHeight, Vars::betLblTxtSize))
        .at(Vars::betLblTxtX, Vars::betLblTxtY)
        .colored(labelColor);
    add(label(decimal(plays_.wager), font::bold, Vars::betTxtWidth, Vars::betTxtHeight, Vars::betTxtSize))
        .at(Vars::betTxtX, Vars::betTxtY);
    winTxt_ = add(label("", font::bold, Vars::winTxtWidth, Vars::winTxtHeight, Vars::winTxtSize))
                  .at(Vars::winTxtX, Vars::winTxtY);
}

void FortuneWheel::resetWeel() {
    spinBtn_->arm();
    winTxt_->setText("SPIN To Multipy Your Bonus!");
}

void FortuneWheel::spinNow() {
    playSound("spinButton", 0.5);
    winTxt_->setText("<<<Spinning>>>");
    // Must come before the bet, because starting the wheel clears any stored segment. An answer
    // that arrived first would be lost.
    wheel_->startRotation();
    placeLmcCreditBet(plays_.wager, [this](const PlayResult& result) {
        const std::vector<int> segments = segmentsOf(result.outcome);
        // Several segments may stand for one outcome, and any of them will do, so the choice is
        // only for show. Both bounds are included: three segments give a pick from 0 to 2. The
        // list must not be empty.
        const int pick = app.random.integer(0, static_cast<int>(segments.size()) - 1);
        // An early answer is only stored: the wheel whirls for at least three seconds before it
        // slows down, and the win shows once it rests.
        wheel_->stopAt(segments[pick], [this, winAmt = result.payout] { showWin(winAmt); });
    });
}

void FortuneWheel::showWin(double winAmt) {
    winTxt_->setText("Win: " + centsText(winAmt));
    totalAmt_ += winAmt;
    // The spins left are read inside the callback, when the tally has taken in this spin. Only
    // then does 0 mean that the last one is over.
    tally_->addSpin(winAmt, [this] {
        if (tally_->spinsLeft() > 0)
            after(0.2, [this] { resetWeel(); });
        else
            showTotal();
    });
}

void FortuneWheel::showTotal() {
    // The result screen waits until the tally has shown the sum.
    tally_->addTotal(totalAmt_, [this] {
        winTxt_->setText("SPINS Over. Well Done!");
        after(0.1, [this] { removeFortuneWheel(); });
    });
}

void FortuneWheel::removeFortuneWheel() {
    publishAchievement();
    // The tally receives the raw sum, while the result is rounded to whole cents.
    showResult(roundedToCents(totalAmt_));
}

} // namespace game
