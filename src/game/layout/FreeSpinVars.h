#pragma once

#include "game/layout/Metric.h"

namespace game {

namespace detail {
/// An x near the spin button, which keeps to the stage's right edge.
constexpr Metric bySpinButton(double value, double widePhoneShift = 160) {
    return across(value).on(Profile::iPhone1, value - 320).on(Profile::iPhone2, value - 320 + widePhoneShift);
}
} // namespace detail

/// The popups that slide out of the spin button, and the free-spin counter.
struct FreeSpinVars {
    // What lies outside this rectangle of a sliding popup is not drawn.
    static constexpr Metric rec1X = detail::bySpinButton(1126), rec1Y = down(430);
    static constexpr Metric rec1Width = down(155), rec1Height = down(210);

    static constexpr Metric freeSpinPopX = detail::bySpinButton(1127.25, 158), freeSpinPopY = down(431.2);
    static constexpr Metric freeSpinPopScaleX = everywhere(1).phones(0.95).on(Profile::AndroidP, 0.95);

    // Inside the popup
    static constexpr Metric freeSpinNoX = down(8), freeSpinNoY = down(17);
    static constexpr Metric freeSpinX = down(20), freeSpinY = down(80);

    // The counter
    static constexpr Metric freeSpinBoardNoX = detail::bySpinButton(1159.3), freeSpinBoardNoY = down(590);
    static constexpr Metric freeSpinBoardNoWidth = down(70), freeSpinBoardNoHeight = down(71);
    static constexpr Metric freeSpinBoardNoSize = down(60);
    static constexpr Metric freeSpinBoardTextX = detail::bySpinButton(1150), freeSpinBoardTextY = down(650);
    static constexpr Metric freeSpinBoardTextWidth = down(85), freeSpinBoardTextHeight = down(45);
    static constexpr Metric freeSpinBoardTextSize = down(30);
};

} // namespace game
