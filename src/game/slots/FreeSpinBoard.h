#pragma once

#include "game/core/View.h"

namespace game {

/// All that a run of free spins shows in the spin button's place: the award, the pause and the counter.
/// It shows one of them at a time, so the button that is due is the one that takes the tap.
class FreeSpinBoard : public View {
public:
    /// `onTap` runs at the tap on either popup's button; the popup's own handler when it has slid away.
    FreeSpinBoard(App& app, Art art, Callback onTap) : View(app, std::move(art)), onTap_(std::move(onTap)) {}

    /// The first award of a run dims the machine, unless something else does.
    void showAward(double spins, bool mayDim, Callback onClosed);
    void showPause(int spinsLeft, Callback onClosed);
    void showFreeSpinBoard(int spins);
    /// Ends the run: its next popups are first ones again.
    void hideFreeSpinBoard();

private:
    struct Look {
        double scaleX, seconds;
        Color color;
    };

    void showPopup(double spins, bool renewed, const Look& look, Callback onClosed);
    void showEmptyCounter();

    Callback onTap_;
    bool awarded_ = false, paused_ = false;
};

} // namespace game
