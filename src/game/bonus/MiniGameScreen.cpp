/*
 * Carries a bonus game from its loading ring to its result popup. Once on the stage, the screen
 * shows the ring and hands over to `start`; the game then places its play and loads its art in
 * either order. The server's answer fixes outcome and payout before anything is acted out, so the
 * animation never decides the prize.
 */
#include "game/bonus/MiniGameScreen.h"

#include "game/account/Virality.h"
#include "game/core/Balance.h"
#include "game/core/GlobalVars.h"
#include "game/core/Lmc.h"
#include "game/core/LogError.h"
#include "game/core/Numbers.h"
#include "game/core/SoundManager.h"
#include "game/shows/MiniGameWin.h"
#include "game/widgets/LoadingRing.h"

namespace game {

namespace {

// An unknown colour falls back on the payout: 30 paid for a wager of 20 gives Orange, as 20 x 2 is
// too much and 20 x 1.5 fits.
PlayResult readPlay(const Field& data, double wager, LogError& log) {
    const double payout = data["payout"].amount();
    const std::string colour = data["outcome"].textOr("");
    if (const auto outcome = outcomeNamed(colour))
        return {*outcome, payout};
    log.logError("Unknown bonus game outcome \"" + colour + "\"");
    return {outcomePaying(payout, wager), payout};
}

} // namespace

MiniGameScreen::MiniGameScreen(App& app, std::string hideId) : Screen(app), hideId_(std::move(hideId)) {}

void MiniGameScreen::onAddedToStage() {
    add(shim(0.8));
    app.globals.MINIGAME_ON = true;
    // Must be set before `start`, because `getAtlas2` disposes of the ring.
    progressFrame_ = add(make<LoadingRing>(app));
    start();
}

void MiniGameScreen::enqueueSound(const std::string& name, const std::string& file) {
    assets.enqueue("sounds/SFX/" + file, name);
    sounds_.push_back(name);
}

void MiniGameScreen::getAtlas2(std::string_view folder, std::initializer_list<std::string_view> files,
                               Callback draw) {
    for (const std::string_view file : files)
        assets.enqueue(artPath(folder, file));
    assets.load(scope(), [this, draw = std::move(draw)] {
        // Effects are registered before `draw`, which may play them at once.
        for (const std::string& name : sounds_)
            app.soundFXs.addSound(name, assets.sound(name));
        progressFrame_->dispose();
        draw();
    });
}

Ref<StartButton> MiniGameScreen::roomSpinButton(Callback onPress) const {
    const StartButton::Faces faces{texture("Spin_01_UI"), texture("Spin_02_UI"), texture("Spin_03_UI")};
    return make<StartButton>(faces, std::move(onPress));
}

void MiniGameScreen::placeLmcCreditBet(double wager, std::function<void(const PlayResult&)> actOut) {
    const std::string& room = app.globals.ROOM_NO;
    Lmc(app, app.login)
        .on(LmcUserEvent::LMC_CREDIT_BET_CREATED,
            [&app = app, wager, actOut = scope().guard(std::move(actOut))](const Field& data) mutable {
                // Only `actOut` is bound to the screen's scope. The crediting captures just the
                // app, so it needs nothing from the screen.
                const PlayResult result = readPlay(data, wager, app.log);
                creditChips(app, result.payout, wholeText);
                actOut(result);
            })
        .orLogout()
        .makeCall("UserMiniGame.play",
                  {{"room_id", room}, {"game_id", room}, {"bet_credits", decimal(wager)}});
}

void MiniGameScreen::playWholeCredit(std::function<void(const PlayResult&)> actOut) {
    // A wager that can't be parsed is sent as 0.
    placeLmcCreditBet(net::parseNumber(app.globals.MINIGAME_CREDITWAGER).value_or(0), std::move(actOut));
}

void MiniGameScreen::publishAchievement() {
    Virality(app).publishAchievement(Achievement::BonusGame);
}

void MiniGameScreen::showResult(double amount) {
    add(make<MiniGameWin>(app)).drawGameOver(amount, hideId_);
}

} // namespace game
