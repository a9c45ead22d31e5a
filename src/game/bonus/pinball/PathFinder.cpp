/*
 * Turns an outcome into the corner points of a fixed path, using its row in the pit table as the
 * index.
 */
#include "game/bonus/pinball/PathFinder.h"

#include "game/bonus/pinball/PinballPits.h"
#include "game/layout/PinballPaths.h"

#include <algorithm>
#include <span>

namespace game {

std::vector<engine::Point> pathFinder(MiniGameOutcome outcome) {
    using Paths = PinballPaths;
    static constexpr std::array<std::span<const Spot>, pinballPits.size() + 1> paths{
        Paths::arr1, Paths::arr2, Paths::arr3, Paths::arr4, Paths::arr5, Paths::arr6, Paths::arr7};

    // An outcome without a pit gives index 6, one past the last row, and so picks the seventh
    // path.
    const auto pit = std::ranges::find(pinballPits, outcome, &PinballPit::outcome) - pinballPits.begin();
    std::vector<engine::Point> points;
    for (const Spot& corner : paths[pit])
        points.push_back({corner.x, corner.y});
    return points;
}

} // namespace game
