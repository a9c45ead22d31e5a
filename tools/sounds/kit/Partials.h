#pragma once

#include "sounds/kit/Signal.h"

#include <span>

namespace sounds {

/// One overtone of a struck or plucked body.
struct Partial {
    double ratio; ///< of the note's frequency
    double level;
    double seconds; ///< until it has died away
};

/// A body that rings at `hz` until it dies away, or until it is damped after `held` seconds.
Mono ring(double hz, std::span<const Partial> partials, double held = 10);

} // namespace sounds
