#pragma once

#include "engine/Geometry.h"
#include "game/bonus/MiniGameOutcome.h"

#include <vector>

namespace game {

/// The way of the ball's corner from the pump to the outcome's pit, or off the field when it has none.
std::vector<engine::Point> pathFinder(MiniGameOutcome outcome);

} // namespace game
