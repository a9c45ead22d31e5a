/*
 * Plays the gamble as a loop between the server and two views. The stake is set with the server,
 * and play fetches the round's chips; the deck deals, the controls take a guess, and a card is
 * drawn to match the result that is already known. showResult then offers the next step: another
 * round after a win, a purchase after the first loss, or the way out after a bought round.
 * totalWin_ and lost_ carry the state between these steps, and hideGamble settles the total.
 */
#include "game/shows/GambleGame.h"

#include "game/core/Balance.h"
#include "game/core/BetHud.h"
#include "game/core/GlobalVars.h"
#include "game/core/Numbers.h"
#include "game/core/Paths.h"
#include "game/core/SoundManager.h"
#include "game/economy/InappiOS.h"
#include "game/economy/Validation.h"
#include "game/economy/androidBillingManager.h"
#include "game/layout/GambleGameVars.h"
#include "game/widgets/LoadingRing.h"

namespace game {

void GambleGame::onAddedToStage() {
    add(shim(0.8));
    LoadingRing& spinner = add(make<LoadingRing>(app));
    assets.enqueue(artPath("GambleGame", "Background.jpg"))
        .enqueue(artPath("GambleGame", "GambleGame.xml"))
        .enqueue("sounds/SFX/GambleGame/Card.mp3", "cardFlip")
        .enqueue("sounds/SFX/GambleGame/Atchivment.mp3", "achievement1")
        .enqueue("sounds/SFX/GambleGame/Fail.mp3", "failed1")
        .load(scope(), [this, &spinner] {
            spinner.dispose();
            open();
        });
}

void GambleGame::cleanTexture() {
    app.globals.GAMBLE_ON = false;
}

void GambleGame::open() {
    app.soundFXs.addSound("cardFlip", assets.sound("cardFlip"));
    app.soundFXs.addSound("achievement", assets.sound("achievement1"));
    app.soundFXs.addSound("failed", assets.sound("failed1"));

    // Read once, so the stake on show and the amount taken off the balance are the same, whatever
    // the HUD does while the server answers.
    const double betAmt = app.hud.win;
    add(image("Background")).at(GambleGameVars::bgX, 0);
    controls_ = add(make<GambleControls>(app, art(), betAmt, [this] { gamClaim(); }));
    deck_ = add(make<GambleDeck>(app, art()));
    ask("UserGamble.set", LmcUserEvent::LMC_GAMBLE_SET, [this, betAmt](const Field&) {
        creditChips(app, -betAmt, decimal);
        play();
    });
}

void GambleGame::ask(const std::string& action, LmcUserEvent event,
                     std::function<void(const Field&)> handler) {
    Lmc(app, scope()).on(event, std::move(handler)).orLogout().makeCall(action);
}

void GambleGame::play() {
    // An answer without an amount counts as 0, which is a lost round.
    ask("UserGamble.play", LmcUserEvent::LMC_GAMBLE_PLAY,
        [this](const Field& answer) { playRound(answer["chips"].amountOr(0)); });
}

void GambleGame::playRound(double chips) {
    totalWin_ = chips;
    deck_->deal([this] {
        controls_->offerGuess([this](Guess guess) {
            deck_->flipCard(GambleCard::draw(guess, totalWin_ != 0, app.random), [this] { showResult(); });
        });
    });
}

void GambleGame::showResult() {
    // lost_ is read here before it is updated below, so it still speaks of earlier rounds. The
    // first loss finds it false and offers the retry; the round bought after that finds it true
    // and ends in "Back To Game", won or lost.
    const bool won = totalWin_ != 0, paidRound = lost_;
    playSound(won ? "achievement" : "failed");
    if (won)
        controls_->showWin(paidRound ? "You Won!" : "Well Done! You Win!", totalWin_);
    else
        controls_->showLoss(paidRound ? "Oops! Better Luck Next Time."
                                      : "Oops! Hard Luck! Need Another Chance?");
    lost_ = lost_ || !won;

    if (paidRound)
        controls_->offerAction("Back To Game", [this] { hideGamble(); });
    else if (won)
        controls_->offerAction("Keep Going", [this] { keepPlaying(); });
    else
        controls_->offerAction("Try Again For $1.99", [this] { retry(); });
}

void GambleGame::keepPlaying() {
    // Take is hidden while the new round is fetched and dealt; the next guess shows it again.
    controls_->take().hidden();
    controls_->showStake(totalWin_);
    app.globals.GAMBLE_ON = true;
    deck_->redrawCard([this] { play(); });
}

void GambleGame::retry() {
    // A claim would end the round that is being paid for.
    controls_->take().enabled = false;
    const auto listener = [this](const StoreEvent& event) { handlePurchase(event); };
    if (app.globals.ANDROID)
        return androidBillingManager(app, scope(), listener).billingReady();
    const InappiOS appStore(app, scope(), listener);
    if (appStore.storekitIsSupported())
        appStore.makePurchase(std::string(gambleRetryProduct));
    else
        controls_->take().enabled = true;
}

void GambleGame::handlePurchase(const StoreEvent& event) {
    using enum StoreEvent::Type;
    Button& take = controls_->take();
    take.enabled = true;
    // After a failed or abandoned purchase Take is the player's way out. Any other event hides it.
    take.visible = event.type == PURCHASE_ERROR || event.type == PURCHASE_OVER;
    if (event.type != GAMBLE_VALIDATED)
        return;
    controls_->reviveStake();
    // The bought round brings its chips with the event, so it goes straight to playRound and makes
    // no play call.
    deck_->redrawCard([this, chips = event.chips] { playRound(chips); });
}

void GambleGame::gamClaim() {
    ask("UserGamble.claim", LmcUserEvent::LMC_GAMBLE_CLAIM, [this](const Field&) { hideGamble(); });
}

void GambleGame::hideGamble() {
    // After a loss the total is 0, so the same path closes the gamble and adds nothing.
    creditChips(app, totalWin_, decimal);
    navigate("hideGambleGame");
}

} // namespace game
