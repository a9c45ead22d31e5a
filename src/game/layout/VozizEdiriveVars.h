#pragma once

#include "game/layout/Metric.h"

namespace game {

/// The pinball's fan, and the start button on its hub.
struct VozizEdiriveVars {
    static constexpr Metric fanX{882, 1764, 846.05, 1692.1, 821.1, 909, 1135.1}, fanY = down(579.55);
    static constexpr Metric cannonX{894, 1788, 857.5, 1715, 834.7, 922.6, 1150.4}, cannonY = down(594.85);
};

} // namespace game
