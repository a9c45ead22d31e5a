#pragma once

#include "engine/Geometry.h"

namespace engine {
class Random;
}

/// Touches through the real hit test. Each lets at least one frame pass.
namespace driver {

class Session;

engine::Point anywhere(engine::Random& random);

void tap(Session& session, engine::Point point);
/// Takes a third of a second, and lets go while it still moves.
void drag(Session& session, engine::Point from, engine::Point to);
/// Random taps, most of them on something in reach, and drags.
void monkey(Session& session, engine::Random& random, double seconds);

} // namespace driver
