#pragma once

#include "game/core/View.h"

namespace game {

/// A board that slides up out of the spin button, and a start button in the spin button's place.
class SpinButtonPopup : public View {
public:
    /// The start button answers once.
    SpinButtonPopup(App& app, Art art, double scaleX, double seconds,
                    std::function<void(SpinButtonPopup&)> onStart);

    void writeBonusGame();
    /// Under the number stands `caption`.
    void writeSpins(double spins, std::string caption, Color color);

    /// Takes half a second, and then disposes the popup.
    void slideOut(Callback then);

private:
    Ref<Node> board_;
    double hiddenY_ = 0;
};

} // namespace game
