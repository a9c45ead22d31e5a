#pragma once

#include "engine/Shapes.h"
#include "game/core/MachineConfig.h"

namespace game::DrawPaylines {

/// Each stroke is a polyline of its own.
using Strokes = std::vector<std::vector<Point>>;

/// The pen's way along a line, counted from 1, with a box in place of the line on the first `boxes` reels.
Strokes trace(const Payline& rows, int line, int boxes);

/// Where the animated frame of a box lies.
Point frameCorner(int reel, int row);

/// The same way in the line's colour, over its shadow.
Ref<Polyline> getPayline(const Payline& rows, int line, int boxes = 0);

} // namespace game::DrawPaylines
