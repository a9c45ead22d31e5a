#pragma once

#include "game/core/View.h"
#include "game/slots/FreeSpinRun.h"
#include "game/slots/MachineParts.h"
#include "game/slots/RoomKind.h"
#include "game/slots/Unplayed.h"
#include "game/slots/Wager.h"

namespace game {

class MegaWinShow;

/// The road of a spin, from its bet to the controls coming back: reels, small win, lines, jackpot, mega
/// win, bonus game, free spins, level check. A step with nothing to show hands on at once.
///
/// The steps keep the time themselves, so an effect that fails is logged and left out. What a spin has won
/// is credited exactly once: by its count-up, or else when its show is over or the chain is disposed.
/// The shows are its children.
class SpinChain : public View {
public:
    SpinChain(App& app, Art art, const RoomKind& kind, const MachineParts& parts);

    /// A paid spin at the controls' bet.
    void reelSpin();
    /// The chain waits for as long as the gamble game is open.
    void gambleTriggered();

    /// Counts an award that has yet to be shown. Empty when nothing is left to play.
    std::optional<Unplayed> unplayed() const;
    /// For a chain at rest: offers the bonus game, and then the free spins as after a pause.
    void resume(const Unplayed& won);

private:
    void onDispose() override;

    void reelFreeSpin();
    void request(SpinCost cost);
    void handleLMCbet(const SpinResult& result);
    void stopspin2();

    void handleFS();
    void jackpotAnimation();
    void jackpotAnimOver();
    void checkMegaWin();
    void megaWinAnimation();
    void winAnimOver(const Ref<MegaWinShow>& show);
    void winHudShine();

    void checkMiniGame();
    void showBonusPopup();
    /// Lays out what the player finds when the bonus game is over.
    void freeSpinWithMiniGameCheck();
    void bonusGamePopup();
    void startBonusGame();

    void checkFreeSpin();
    void showFreeSpinPopupNow();
    void pauseFreeSpinPopup();
    void startFreeSpin();

    /// Plays the show for its three seconds.
    template <class Show>
    void showLetters(Point position, Point scale, Callback then);
    /// Shows a popup whose button leads to the step. Without the popup the step comes at once.
    void offer(const Callback& step, const std::function<void(const Callback&)>& showPopup);
    /// Hands an amount that is still owed over to a count-up, whose sparks lie in `host` if there is one.
    void countUp(double& owed, const Ref<TextField>& field, Node* host);
    /// Credits what no count-up has taken over.
    void pay(double& owed);
    void enableControls();
    double totalBet() const;

    const RoomSkin& skin_;
    const RoomRules& rules_;
    const MachineParts parts_;

    SpinResult result_;
    double owedPayout_ = 0, owedJackpot_ = 0;
    FreeSpinRun run_;
    bool gambling_ = false;
};

} // namespace game
