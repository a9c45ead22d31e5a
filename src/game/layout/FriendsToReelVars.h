#pragma once

#include "game/layout/Metric.h"

namespace game {

struct FriendsToReelVars {
    /// From the corner of a pay symbol to that of its friend's picture, on both axes.
    static constexpr Metric friendsPicPickerOffset{10, 20, 10, 20, 15, 15, 19};
};

} // namespace game
