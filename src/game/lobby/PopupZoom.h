#pragma once

#include "engine/Tween.h"
#include "game/core/Vocabulary.h"
#include "game/layout/PopupsVars.h"

namespace game {

inline constexpr double zoomSeconds = 0.5;

/// Where a popup on the menu bar's frame zooms in from, and out to. `drift` is how far it strays to the
/// right of the frame's centre, in widths.
constexpr Pose zoomedOut(Point origin, double drift = 0) {
    return {.x = (origin.x + PopupsVars::popupCentreX) / 2 + drift * PopupsVars::popupWidth,
            .y = (origin.y + PopupsVars::popupCentreY) / 2,
            .scale = 0.5,
            .alpha = 0};
}

} // namespace game
