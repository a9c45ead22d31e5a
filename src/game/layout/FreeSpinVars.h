#pragma once

#include "game/layout/Metric.h"

namespace game {

/// The popups that slide out of the spin button, and the free-spin counter.
struct FreeSpinVars {
    /// An x near the spin button, which keeps to the stage's right edge.
    static constexpr auto x = [](double value) {
        return across(value).on(Profile::iPhone1, value - 320).on(Profile::iPhone2, value - 160);
    };

    // What lies outside this rectangle of a sliding popup is not drawn.
    static constexpr Metric rec1X = x(1126), rec1Y = down(430);
    static constexpr Metric rec1Width = down(155), rec1Height = down(210);

    static constexpr Metric freeSpinPopX = x(1127.25).on(Profile::iPhone2, 965.25);
    static constexpr Metric freeSpinPopY = down(431.2);
    static constexpr Metric freeSpinPopScaleX = everywhere(1).phones(0.95).on(Profile::AndroidP, 0.95);

    // Inside the popup
    static constexpr Metric freeSpinNoX = down(8), freeSpinNoY = down(17);
    static constexpr Metric freeSpinX = down(20), freeSpinY = down(80);

    // The counter
    static constexpr Metric freeSpinBoardNoX = x(1159.3), freeSpinBoardNoY = down(590);
    static constexpr Metric freeSpinBoardNoWidth = down(70), freeSpinBoardNoHeight = down(71);
    static constexpr Metric freeSpinBoardNoSize = down(60);
    static constexpr Metric freeSpinBoardTextX = x(1150), freeSpinBoardTextY = down(650);
    static constexpr Metric freeSpinBoardTextWidth = down(85), freeSpinBoardTextHeight = down(45);
    static constexpr Metric freeSpinBoardTextSize = down(30);
};

} // namespace game
