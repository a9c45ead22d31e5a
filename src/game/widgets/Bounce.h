#pragma once

#include "engine/Clock.h"
#include "engine/Node.h"
#include "game/core/App.h"

namespace game {

/// The node jumps to 0.9 of its size about its centre, and to `alpha`, and bounces back.
/// The node must be at rest, with its pivot at its corner: a second bounce meanwhile would displace it.
Tween bounce(App& app, Node& node, double alpha = 1, double seconds = 0.5);

} // namespace game
