#pragma once

#include "game/layout/PaylineGeometry.h"

namespace game {

/// What the buddies' room places by itself; all else is in `Slots1GamescreenVars`.
struct VaDizUvozeVars {
    static constexpr Metric Bg_bottomY = down(580);
    static constexpr Metric reelframeX = across(0), reelframeY = down(0);
    static constexpr Metric friendSelectionBgX = across(166), friendSelectionBgY = down(22);
    static constexpr Metric particleStartY = everywhere(100);

    static constexpr Metric plinenoX(int line) {
        return across(line <= PaylineGeometry::linesPerSide ? 110 : 1124);
    }
    static constexpr Metric plinenoY(int line) { return PaylineGeometry::plinenoY(line); }
};

} // namespace game
