#pragma once

#include "game/layout/Metric.h"

namespace game {

/// The machine's screen. Other screens take their loading views and a few places from it.
struct Slots1GamescreenVars {
    // Loading view and popups
    static constexpr Metric screenMiddleX = across(640), screenMiddleY = down(360);
    static constexpr Metric loadProgressBarX = across(300), loadProgressBarY = down(620);
    static constexpr Metric levelUpX = across(0), levelUpY = down(0);
    static constexpr Metric snowFlakesX = across(230).on(Profile::iPad2, 512).on(Profile::iPad3, 490);
};

} // namespace game
