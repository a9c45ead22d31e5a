#pragma once

#include "game/core/Lmc.h"
#include "game/core/Screen.h"
#include "game/economy/StoreEvent.h"
#include "game/shows/GambleControls.h"
#include "game/shows/GambleDeck.h"

namespace game {

/// Double or nothing on the last spin's payout, for as long as the player wins; the first lost round can be
/// bought back. The stake leaves the balance when the server has taken it, and the total comes in at the
/// close.
class GambleGame : public Screen {
public:
    using Screen::Screen;

private:
    void onAddedToStage() override;
    void cleanTexture() override;
    void open();
    void ask(const std::string& action, LmcUserEvent event, std::function<void(const Field&)> handler);
    void play();
    void playRound(double chips);
    void showResult();
    void keepPlaying();
    void retry();
    void handlePurchase(const StoreEvent& event);
    void gamClaim();
    void hideGamble();

    /// Of the round on the table, from before the guess: 0 when it is lost.
    double totalWin_ = 0;
    /// From the first lost round on.
    bool lost_ = false;
    Ref<GambleControls> controls_;
    Ref<GambleDeck> deck_;
};

} // namespace game
