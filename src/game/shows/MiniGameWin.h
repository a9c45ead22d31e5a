#pragma once

#include "game/core/View.h"

namespace game {

/// The popup that ends every bonus game, laid out from the stage's origin. It only shows the winnings:
/// the game has credited them already.
class MiniGameWin : public View {
public:
    explicit MiniGameWin(App& app);

    /// Collect raises `hideGamekey`, the id that closes the game and this popup with it.
    void drawGameOver(double winAmt, const std::string& hideGamekey);

private:
    /// The title that suits the amount, and the amount.
    void drawAmount(double winAmt);
    void disposeMinigame(const std::string& hideGamekey);
};

} // namespace game
