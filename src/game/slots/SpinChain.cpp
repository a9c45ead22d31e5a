/*
 * Leads a spin from the bet to the moment the player may act again: request, landing, pay, winning
 * lines, jackpot, mega win, bonus game, free spins and level check. Each step calls the next,
 * often by a timer, and one with nothing to show passes straight on. The steps share the result,
 * whose bonus credit and scatter pay are zeroed once used, the free-spin run, and two owed sums.
 * Shows run inside `attempt`, with the timers outside, so that a failed show does not halt the
 * chain.
 */
#include "game/slots/SpinChain.h"

#include "engine/Runtime.h"
#include "game/account/Virality.h"
#include "game/core/BetHud.h"
#include "game/core/GlobalVars.h"
#include "game/core/LobbyState.h"
#include "game/core/MachineState.h"
#include "game/core/NavigationEvent.h"
#include "game/core/SoundManager.h"
#include "game/layout/FreeSpinVars.h"
#include "game/layout/Slots1GamescreenVars.h"
#include "game/shows/LetterShow.h"
#include "game/slots/Controls.h"
#include "game/slots/FreeSpinBoard.h"
#include "game/slots/LevelCheck.h"
#include "game/slots/Paylines.h"
#include "game/slots/Reels.h"
#include "game/slots/SpinButtonPopup.h"
#include "game/slots/TopBar.h"
#include "game/slots/WinBox.h"
#include "game/slots/WinShows.h"
#include "game/widgets/MegaWinParticle.h"
#include "game/widgets/NumberAnimation.h"

#include <utility>

namespace game {

namespace {

using Vars = Slots1GamescreenVars;

constexpr double lineShowSeconds = 0.5, jackpotSeconds = 3, megaWinSeconds = 2.5, letterSeconds = 3;
constexpr double flightSeconds = 0.5, blinkSeconds = 1.5, freeSpinGap = 1;

} // namespace

SpinChain::SpinChain(App& app, Art art, const RoomKind& kind, const MachineParts& parts)
    : View(app, std::move(art)), skin_(kind.skin), rules_(kind.rules), parts_(parts) {
    // The gamble game runs elsewhere and reports its end by this event, for which `winAnimOver`
    // may be waiting.
    app.runtime.stage.content().on<NavigationEvent>(scope(), [this](const NavigationEvent& event) {
        if (event.id == "hideGambleGame")
            gambling_ = false;
    });
}

void SpinChain::reelSpin() {
    app.globals.INAROW = false;
    parts_.topBar.runXpBarShine();
    parts_.winBox.hideGambleButton();
    // The lines go before the reels start, since their round pulses cells of the result that the
    // reels now give up.
    parts_.paylines.hidePaylines();
    parts_.reels.spinAnimation();
    spinUpdate(app, totalBet(), skin_.balanceFormat);
    request(SpinCost::Paid);
}

void SpinChain::gambleTriggered() {
    // Holds back the win box's blinking and the step to the bonus game until the gamble closes.
    gambling_ = true;
    parts_.winBox.clear();
    parts_.winBox.hideGambleButton();
    parts_.paylines.hidePaylines();
    navigate("showGambleGame");
}

std::optional<Unplayed> SpinChain::unplayed() const {
    // A copy, so that asking does not award the spins for good. Scatter pay not yet turned into
    // spins is counted as well.
    FreeSpinRun run = run_;
    if (result_.totalScatterPay > 0)
        run.award(result_.totalScatterPay, totalBet());
    if (run.freeSpinCount == 0 && result_.totalMinigameCredit == 0)
        return {};
    return Unplayed{parts_.controls.bet(), run.freeSpinCount, result_.totalMinigameCredit};
}

void SpinChain::resume(const Unplayed& won) {
    parts_.controls.lockBet(won.bet);
    run_ = {.freeSpinCount = won.freeSpinCount, .freeSpinOn = won.freeSpinCount > 0};
    result_.totalMinigameCredit = won.totalMinigameCredit;
    // `showBonusPopup` also puts up the pause board if free spins remain, so one branch covers
    // both.
    if (won.totalMinigameCredit > 0)
        showBonusPopup();
    else
        pauseFreeSpinPopup();
}

void SpinChain::onDispose() {
    // Leaving during a show must not cost the player the win. Sums already paid are zero here.
    pay(owedJackpot_);
    pay(owedPayout_);
}

void SpinChain::reelFreeSpin() {
    // The board shows the count with this spin included: with 5 left it says 5, and 4 remain.
    const int spins = run_.freeSpinCount--;
    attempt([this, spins] { parts_.freeSpinBoard.showFreeSpinBoard(spins); });
    parts_.winBox.clear();
    parts_.paylines.hidePaylines();
    parts_.reels.jumpReel();
    request(SpinCost::Free);
    app.lobby.chipsBlcTxt.set(skin_.balanceFormat(app.hud.balance()));
}

void SpinChain::request(SpinCost cost) {
    placeALmcBet(app, scope(), cost, parts_.controls.bet(),
                 [this](const SpinResult& result) { handleLMCbet(result); });
}

void SpinChain::handleLMCbet(const SpinResult& result) {
    result_ = result;
    // Owed from here until a count-up or `pay` takes it over.
    owedPayout_ = app.hud.win = result.payout;
    owedJackpot_ = result.jackpotPay;
    app.machine.totalMinigameCredit = result.totalMinigameCredit;
    app.globals.MINIGAME_CREDITWAGER = decimal(result.totalMinigameCredit);
    parts_.reels.land(result, [this] { stopspin2(); });
}

void SpinChain::stopspin2() {
    // The last free spin has just landed, so the board is no longer needed.
    if (run_.freeSpinCount == 0)
        parts_.freeSpinBoard.hideFreeSpinBoard();

    // A mega win stays owed for its own show.
    if (result_.payout > 0 && !result_.isMegaWin(totalBet())) {
        attempt([this] {
            parts_.winBox.countUp(owedPayout_, parts_.topBar.cashicon());
            // Reached only if the count-up took the sum. Otherwise it stays owed, and the `pay`
            // below credits it plainly.
            owedPayout_ = 0;
        });
        pay(owedPayout_);
        winHudShine();
    }

    if (result_.wins.empty())
        return handleFS();
    attempt([this] { parts_.paylines.showWinPlines(parts_.reels, result_.wins); });
    after(lineShowSeconds, [this] { handleFS(); });
}

void SpinChain::handleFS() {
    if (result_.jackpotPay > 0)
        jackpotAnimation();
    else
        checkMegaWin();
}

void SpinChain::jackpotAnimation() {
    attempt([this] { Virality(app).publishAchievement(Achievement::Jackpot); });
    attempt([this] { countUp(owedJackpot_, add(make<JackpotShow>(app, art())).amount(), nullptr); });
    after(jackpotSeconds, [this] { jackpotAnimOver(); });
}

void SpinChain::jackpotAnimOver() {
    disposeChildren();
    // Has something to credit only if the show failed before its count-up took the sum.
    pay(owedJackpot_);
    app.hud.jackpot = 0;
    app.hud.jackpotVal.set("0");
    checkMegaWin();
}

void SpinChain::checkMegaWin() {
    if (result_.isMegaWin(totalBet()))
        megaWinAnimation();
    else
        checkMiniGame();
}

void SpinChain::megaWinAnimation() {
    attempt([this] { Virality(app).publishAction("land", "mega_win"); });
    // Stays null if the show cannot be made, which `winAnimOver` checks.
    Ref<MegaWinShow> show;
    attempt([this, &show] {
        show = add(make<MegaWinShow>(app, art(), skin_.megaWinAmountColor));
        countUp(owedPayout_, show->amount(), &show->sparks());
    });
    after(megaWinSeconds, [this, show] { winAnimOver(show); });
}

void SpinChain::winAnimOver(const Ref<MegaWinShow>& show) {
    pay(owedPayout_);
    if (rules_.gamble)
        parts_.winBox.showGambleButton();

    // When the amount flies to the win box instead, the fanfare goes on and the show stays half
    // visible.
    const bool toBalance = skin_.windDown == RoomSkin::WindDown::ToBalance;
    if (toBalance)
        app.soundFXs.stopSound("megaWin");
    if (show)
        show->windDown(toBalance ? TopBar::balanceCentre() : WinBox::amountCorner(), toBalance ? 0 : 0.5);
    attempt(
        [this] { add(make<MegaWinParticle>(app)).startAnimation(showCentre(), TopBar::balanceCentre()); });
    winHudShine();

    after(flightSeconds, [this] {
        // A gamble begun in the meantime has already cleared the win box.
        if (!gambling_)
            parts_.winBox.blink(result_.payout);
    });
    // At 0.5 + 1.5 = 2 s after the show's end, 4.5 s after its start, the chain moves on, or
    // checks every 0.2 s until an open gamble is closed.
    after(flightSeconds + blinkSeconds, [this] {
        disposeChildren();
        poll(
            0.2, [this] { return !gambling_; }, [this] { checkMiniGame(); });
    });
}

void SpinChain::winHudShine() {
    const auto shone = [this] {
        // Tested before the flag is cleared below, so that a win on the last free spin still
        // counts as part of the run and offers no gamble here.
        if (rules_.gamble && parts_.controls.enabled() && !run_.freeSpinOn)
            parts_.winBox.showGambleButton();
        if (run_.freeSpinCount == 0)
            run_.freeSpinOn = false;
    };
    attempt([this, &shone] { parts_.winBox.winHudShine(skin_.winVolume, shone); });
}

void SpinChain::checkMiniGame() {
    if (result_.totalMinigameCredit == 0)
        return checkFreeSpin();
    showLetters<BonusGameAnim>({Vars::bonusAnimX, Vars::bonusAnimY},
                               {Vars::bonusAnimScaleX, Vars::bonusAnimScaleY}, [this] { showBonusPopup(); });
}

void SpinChain::showBonusPopup() {
    // What follows the bonus game is set up first, beneath its popup. The free-spin board comes
    // from outside this view, so the disposal in `startBonusGame` does not remove it.
    freeSpinWithMiniGameCheck();
    bonusGamePopup();
}

void SpinChain::freeSpinWithMiniGameCheck() {
    if (result_.totalScatterPay > 0)
        showFreeSpinPopupNow();
    else if (run_.goesOn())
        pauseFreeSpinPopup();
    else
        enableControls();
}

void SpinChain::bonusGamePopup() {
    offer([this] { startBonusGame(); },
          [this](const Callback& start) {
              const auto onTap = [start](SpinButtonPopup&) { start(); };
              add(make<SpinButtonPopup>(app, art(), FreeSpinVars::freeSpinPopScaleX, 0.5, onTap))
                  .writeBonusGame();
              // Put at the bottom, beneath the popup, and added after it, so that no dimming is
              // left behind if the popup fails.
              addAt(shim(0.3), 0);
          });
}

void SpinChain::startBonusGame() {
    GlobalVars& globals = app.globals;
    // Used up from now on, so `unplayed` no longer reports it.
    result_.totalMinigameCredit = 0;
    parts_.winBox.clear();
    parts_.paylines.hidePaylines();
    disposeChildren();
    // Logging and posting may fail without keeping the player from the game.
    attempt([&] {
        logEvent("MiniGameTriggered",
                 {{"room", globals.ROOM_ID}, {"userLevel", std::to_string(globals.CURRENT_LEVEL)}});
        if (globals.PUBLISH_ACTION && !rules_.bonusGameName.empty()) {
            globals.BONUS_GAME_NAME = rules_.bonusGameName;
            Virality(app).publishAction("master", "bonus_game");
        }
    });
    navigate(rules_.bonusGameId);
}

void SpinChain::checkFreeSpin() {
    // New spins are awarded before an older run continues. Only when neither is left do the
    // controls come back and the level is checked, so no level-up comes between free spins.
    if (result_.totalScatterPay > 0) {
        showLetters<FreeSpinAnim>({Vars::freeSpinAnimX, Vars::freeSpinAnimY},
                                  {Vars::freeSpinScaleX, Vars::freeSpinScaleY},
                                  [this] { showFreeSpinPopupNow(); });
    } else if (run_.goesOn()) {
        parts_.winBox.hideGambleButton();
        after(freeSpinGap, [this] { reelFreeSpin(); });
    } else {
        enableControls();
        parts_.levelCheck.checkForLevelUp();
    }
}

void SpinChain::showFreeSpinPopupNow() {
    // The run rests until the player starts it from the board.
    run_.freeSpinOn = false;
    // Zeroing the scatter pay keeps `checkFreeSpin` and `unplayed` from awarding the same spins
    // twice.
    const double newFreeSpins = run_.award(std::exchange(result_.totalScatterPay, 0), totalBet());
    attempt([this] {
        parts_.reels.scatterElementBlinking(
            rules_.scatterSymbol.value_or(app.machine.machineConfig.scatterSymbol));
        logEvent("FreeSpin",
                 {{"room", app.globals.ROOM_ID}, {"numberOfSpins", std::to_string(run_.freeSpinCount)}});
    });
    const bool underBonusPopup = result_.totalMinigameCredit > 0;
    offer([this] { startFreeSpin(); },
          [&](const Callback& start) {
              parts_.freeSpinBoard.showAward(newFreeSpins, !underBonusPopup, start);
          });
}

void SpinChain::pauseFreeSpinPopup() {
    offer([this] { checkFreeSpin(); },
          [this](const Callback& resume) { parts_.freeSpinBoard.showPause(run_.freeSpinCount, resume); });
}

void SpinChain::startFreeSpin() {
    // If the award came to no spins at all, the board goes and the chain ends through
    // `checkFreeSpin`.
    run_.freeSpinOn = run_.freeSpinCount > 0;
    if (run_.freeSpinOn)
        return reelFreeSpin();
    parts_.freeSpinBoard.hideFreeSpinBoard();
    checkFreeSpin();
}

// The timer runs even if the letters fail, so `then` follows after three seconds in either case.
template <class Show>
void SpinChain::showLetters(Point position, Point scale, Callback then) {
    parts_.winBox.hideGambleButton();
    attempt([&] {
        Show& show = add(make<Show>(app));
        show.at(position).scaled(scale.x, scale.y).untouchable();
        show.baseSetup();
    });
    after(letterSeconds, [this, then = std::move(then)] {
        disposeChildren();
        then();
    });
}

void SpinChain::offer(const Callback& step, const std::function<void(const Callback&)>& showPopup) {
    // Without a popup there is nothing to tap, so the step it would have started runs at once.
    if (!app.runtime.faults.attempt([&] { showPopup(step); }))
        step();
}

void SpinChain::countUp(double& owed, const Ref<TextField>& field, Node* host) {
    const Ref<NumberAnimation> numAnim = make<NumberAnimation>(app);
    if (host)
        host->add(numAnim);
    numAnim->scoreAnimation(owed, field, parts_.topBar.cashicon());
    // Comes last, so that a failure above leaves the sum owed for `pay`.
    owed = 0;
}

void SpinChain::pay(double& owed) {
    // The debt is cleared before the credit is made, so repeated calls pay once.
    if (owed > 0)
        creditChips(app, std::exchange(owed, 0), wholeText);
}

void SpinChain::enableControls() {
    parts_.controls.enableGameScreenButtons();
    parts_.paylines.clearMessage();
}

double SpinChain::totalBet() const {
    return parts_.controls.bet().total();
}

} // namespace game
