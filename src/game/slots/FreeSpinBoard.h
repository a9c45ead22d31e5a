#pragma once

#include "game/core/View.h"

namespace game {

/// All that a run of free spins shows in the spin button's place: the award, the pause and the counter.
/// It shows one of them at a time, so the button that is due is the one that takes the tap.
class FreeSpinBoard : public View {
public:
    using View::View;

    struct Handlers {
        /// At the tap on the popup's button, and when the popup has slid away.
        Callback tapped, closed;
    };

    /// The first award of a run dims the machine, unless something else does.
    void showAward(double spins, bool mayDim, Handlers handlers);
    void showPause(int spinsLeft, Handlers handlers);
    void showCounter(int spins);
    /// Ends the run: its next popups are first ones again.
    void hide();

private:
    struct Look {
        double scaleX, seconds;
        Color color;
    };

    void showPopup(double spins, bool renewed, const Look& look, Handlers handlers);
    void showEmptyCounter();

    bool awarded_ = false, paused_ = false;
};

} // namespace game
