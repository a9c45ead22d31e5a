/*
 * Switches between a ticking countdown and a collect button, both driven by the seconds in
 * `LMC_BONUSTIME_LEFT`. start() picks one of the two; a one-second timer lowers the shared value
 * until it counts as ready, and then the button appears. A tap asks the server for the bonus, and
 * its answer credits the chips and leads back into start() for the next round.
 */
#include "game/lobby/LoginBonus.h"

#include "game/core/Assets.h"
#include "game/core/Balance.h"
#include "game/core/GlobalVars.h"
#include "game/core/Lmc.h"
#include "game/core/LobbyState.h"
#include "game/core/Numbers.h"
#include "game/layout/LobbyScreenVars.h"
#include "game/lobby/LocalNotification.h"
#include "game/lobby/TimeTicker.h"

namespace game {

LoginBonus::LoginBonus(App& app) : View(app, {&app.lobby.assets}) {
    using Vars = LobbyScreenVars;
    bonusTicking_ = add(image("Bonus_BTN_Lobby_01")).at(Vars::bonusTickingX, Vars::bonusTickingY);
    bonusReady_ = add(button("Bonus_BTN_Lobby_02")).at(Vars::bonusReadyX, Vars::bonusReadyY).onTap([this] {
        bonusReadyClicked();
    });
    bonusReady_->add(animation("Bonus_Anim_", 25)).frameDuration(27, 2).untouchable();
    bonusTimeTxt_ = add(label("--:--:--", font::bold, Vars::bonusTimeWidth, Vars::bonusTimeHeight,
                              Vars::bonusTimeTxtSize))
                        .at(Vars::bonusTimeTxtX, Vars::bonusTimeTxtY)
                        .colored(0x377AB0);
    showReady(false);
}

void LoginBonus::start() {
    const bool ready = TimeTicker::isReady(app.globals.LMC_BONUSTIME_LEFT);
    showReady(ready);
    if (!ready)
        ticker_ = every(1, [this] { timeTicking(); });
}

void LoginBonus::timeTicking() {
    // The global itself is lowered, so whoever reads it later, such as the notification, gets the
    // current rest. The text shows the value after the step: from 10 it shows 9.
    const double secondsLeft = --app.globals.LMC_BONUSTIME_LEFT;
    bonusTimeTxt_->setText(TimeTicker::timeText(secondsLeft));
    if (TimeTicker::isReady(secondsLeft)) {
        ticker_.cancel();
        showReady(true);
    }
}

void LoginBonus::showReady(bool ready) {
    bonusReady_->visible = ready;
    bonusTicking_->visible = bonusTimeTxt_->visible = !ready;
}

void LoginBonus::bonusReadyClicked() {
    playSound("win", 0.2);
    add(app.embedded.particles("bonusValues", "bonusParticle"))
        .emitAt(bonusReady_->bounds().centre())
        .start(0.7)
        .disposeAtEnd();
    // Off until the answer, so that a second tap can't ask for the same bonus again. Both outcomes
    // turn it back on.
    bonusReady_->enabled = false;
    logEvent("CollectBonus");
    // The lobby lasts as long as the login, so its scope may move chips.
    Lmc(app, scope())
        .on(LmcUserEvent::LMC_LOGINBONUS_RECEIVED, [this](const Field&) { handleLoginBonusReceived(); })
        .onFailure([this] { bonusReady_->enabled = true; })
        .makeCall("Progress.rwdBonus", {});
}

void LoginBonus::handleLoginBonusReceived() {
    // After a slow answer the player may be in a room already, whose balance must show the chips too.
    creditChips(app, app.globals.LMC_BONUSCHIPS, centsText);
    // Reads the time left afresh, and so hides the button again if there is time to wait. Only
    // then is the button enabled for its next appearance.
    start();
    bonusReady_->enabled = true;
    if (app.globals.LOCAL_NOTIFICATION)
        LocalNotification::bonusNotification(app);
}

} // namespace game
