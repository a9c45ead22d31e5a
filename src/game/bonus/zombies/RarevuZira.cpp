#include "game/bonus/zombies/RarevuZira.h"

#include "game/bonus/zombies/ZombieReel.h"
#include "game/core/MachineState.h"
#include "game/core/Numbers.h"
#include "game/layout/RarevuZiraVars.h"
#include "game/widgets/Bounce.h"

namespace game {

using Vars = RarevuZiraVars;

RarevuZira::RarevuZira(App& app)
    : MiniGameScreen(app, "hideRarevuZira"), plays_(playThrice(app.machine.totalMinigameCredit)) {
    borrow(app.machine.assets);
}

void RarevuZira::start() {
    for (const char* file : {"Background.jpg", "Icon_Box.png"})
        assets.enqueue(artPath("RarevuZira", file));
    enqueueSound("reelSpin", "RarevuZira/Reel_Spin.mp3");
    enqueueSound("reelStop", "RarevuZira/Reel_Stop.mp3");
    loadArt([this] { drawGame(); });
}

void RarevuZira::drawGame() {
    add(image("Background")).scaled(Vars::bgScaleX, 1);
    spinBtn_ = add(button("Spin_01_UI", "Spin_02_UI")).at(Vars::spinbutX, Vars::spinbutY).onTap([this] {
        startSpin();
    });
    totalWin_ = add(label("0", font::impact, Vars::totalWinWidth, Vars::totalWinHeight, Vars::totalWinSize))
                    .at(Vars::totalWinX, Vars::totalWinY)
                    .colored(0xFFD95A);
    winPerSpin_ =
        add(label("", font::impact, Vars::winPerSpinWidth, Vars::winPerSpinHeight, Vars::winPerSpinSize))
            .at(Vars::winPerSpinX, Vars::winPerSpinY);
    reel_ = add(make<ZombieReel>(app, art(), plays_.wager));
}

void RarevuZira::armButton() {
    spinBtn_->enabled = true;
    spinBtn_->setTextures(texture("Spin_01_UI"), texture("Spin_02_UI"));
}

void RarevuZira::startSpin() {
    spinBtn_->enabled = false;
    spinBtn_->setTextures(texture("Spin_03_UI"));
    bounce(app, *spinBtn_);
    ++betCount_;
    play(plays_.wager, [this](const PlayResult& result) {
        totalAmt_ += result.payout;
        after(2, [this, result] {
            reel_->stopOn(result.outcome, [this, result] { reelStopped(result.payout); });
        });
    });
    reel_->spin();
    showSpinLeft();
}

void RarevuZira::showSpinLeft() {
    const int left = plays_.count - betCount_;
    const std::string text = left == 0 ? "Final Spin" : "Spins Left:   " + decimal(left);
    TextField& notice =
        add(label(text, font::impact, Vars::spinLeftWidth, Vars::spinLeftHeight, Vars::spinLeftSize))
            .at(Vars::spinLeftX, Vars::spinLeftY)
            .colored(0xCCFF52)
            .outlined(0x100C16);
    tween(notice, 1.5)
        .from({.x = notice.x - 2 * notice.width(), .y = notice.y - 2.5 * notice.height(), .scale = 5})
        .ease(Ease::BounceOut);
    tween(notice, 1.5).delay(1.5).to({.alpha = 0}).onEnd([&notice] { notice.dispose(); });
}

void RarevuZira::reelStopped(double winAmt) {
    totalWin_->setText(decimal(totalAmt_));
    winPerSpin_->setText(decimal(winAmt));
    if (betCount_ < plays_.count)
        armButton();
    else
        showResult(roundedToCents(totalAmt_));
}

} // namespace game
