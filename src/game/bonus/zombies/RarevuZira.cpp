/*
 * Runs a bonus game as a chain of callbacks: the art loads, a tap places a bet and sets the reel
 * going, the answer stops the reel, and the reel at rest shows the win. betCount_ and totalAmt_
 * carry the game from spin to spin. When betCount_ reaches plays_.count, showWin hands the sum to
 * showResult in place of arming the button.
 */
#include "game/bonus/zombies/RarevuZira.h"

#include "game/bonus/zombies/ZombieReel.h"
#include "game/core/MachineState.h"
#include "game/core/Numbers.h"
#include "game/layout/RarevuZiraVars.h"
#include "game/widgets/Bounce.h"

namespace game {

namespace {

using Vars = RarevuZiraVars;

constexpr Color totalColor = 0xFFD95A, noticeColor = 0xCCFF52, noticeOutline = 0x100C16;

} // namespace

RarevuZira::RarevuZira(App& app)
    : MiniGameScreen(app, "hideRarevuZira"), plays_(playThrice(app.machine.totalMinigameCredit)) {
    borrow(app.machine.assets);
}

void RarevuZira::start() {
    enqueueSound("reelSpin", "RarevuZira/Reel_Spin.mp3");
    enqueueSound("reelStop", "RarevuZira/Reel_Stop.mp3");
    getAtlas2("RarevuZira", {"Background.jpg", "Icon_Box.png"}, [this] { drawGame(); });
}

void RarevuZira::drawGame() {
    add(image("Background")).scaled(Vars::bgScaleX, 1);
    spinBtn_ = add(roomSpinButton([this] { startSpin(); })).at(Vars::spinbutX, Vars::spinbutY);
    totalWin_ = add(label("0", font::impact, Vars::totalWinWidth, Vars::totalWinHeight, Vars::totalWinSize))
                    .at(Vars::totalWinX, Vars::totalWinY)
                    .colored(totalColor);
    winPerSpin_ =
        add(label("", font::impact, Vars::winPerSpinWidth, Vars::winPerSpinHeight, Vars::winPerSpinSize))
            .at(Vars::winPerSpinX, Vars::winPerSpinY);
    reel_ = add(make<ZombieReel>(app, art(), plays_.wager));
}

void RarevuZira::startSpin() {
    bounce(app, *spinBtn_);
    // Counted before showSpinLeft and showWin read it, so both see this spin as used.
    ++betCount_;
    // The reel starts below without waiting for the answer, and the 2 s run from the answer, so a
    // slow reply only makes it turn longer. The total is summed here but written in showWin, which
    // keeps the win hidden until the reel rests.
    placeLmcCreditBet(plays_.wager, [this](const PlayResult& result) {
        totalAmt_ += result.payout;
        after(2,
              [this, result] { reel_->stopOn(result.outcome, [this, result] { showWin(result.payout); }); });
    });
    reel_->animateReel();
    showSpinLeft();
}

void RarevuZira::showSpinLeft() {
    // With three plays the taps give 2, 1 and 0, and 0 reads as the final spin.
    const int left = plays_.count - betCount_;
    const std::string text = left == 0 ? "Final Spin" : "Spins Left:   " + decimal(left);
    TextField& notice =
        add(label(text, font::impact, Vars::spinLeftWidth, Vars::spinLeftHeight, Vars::spinLeftSize))
            .at(Vars::spinLeftX, Vars::spinLeftY)
            .colored(noticeColor)
            .outlined(noticeOutline);
    tween(notice, 1.5)
        .from({.x = notice.x - 2 * notice.width(), .y = notice.y - 2.5 * notice.height(), .scale = 5})
        .ease(Ease::BounceOut);
    // Waits out the 1.5 s flight, then fades for as long and removes the notice, 3 s after it
    // appeared.
    tween(notice, 1.5).delay(1.5).to({.alpha = 0}).onEnd([&notice] { notice.dispose(); });
}

void RarevuZira::showWin(double winAmt) {
    totalWin_->setText(decimal(totalAmt_));
    winPerSpin_->setText(decimal(winAmt));
    // After the last play the button is not armed. Adding doubles can leave a stray fraction, as
    // 0.1 + 0.2 does, so the total is rounded to cents for the result.
    if (betCount_ < plays_.count)
        spinBtn_->arm();
    else
        showResult(roundedToCents(totalAmt_));
}

} // namespace game
