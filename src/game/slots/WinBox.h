#pragma once

#include "game/core/View.h"

namespace game {

/// The box that shows what a spin has won, with its shine and the gamble button.
class WinBox : public View {
public:
    WinBox(App& app, Art art, Callback onGamble);

    /// Counts the amount up, and credits it at the end whatever has become of the box.
    void countUp(double amount, const Ref<Node>& cashicon);
    /// Shows an amount that has been counted elsewhere, and blinks for a second and a half.
    void blink(double amount);
    void clear() { amount_->disposeChildren(); }
    /// The top left corner of the amount.
    static Point amountCorner();

    void winHudShine(double volume, Callback then);
    void showGambleButton() { gambleBtn_->visible = true; }
    void hideGambleButton() { gambleBtn_->visible = false; }

private:
    /// Each win has its own, so that a count which outlasts `clear` writes into nothing.
    TextField& newText();

    Ref<Node> gambleBtn_, amount_;
};

} // namespace game
