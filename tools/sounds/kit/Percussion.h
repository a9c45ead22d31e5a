#pragma once

#include "sounds/kit/Signal.h"

namespace sounds {

Mono kick();
Mono snare();
Mono tom(double hz);
Mono woodBlock(double hz);
Mono shaker();
Mono cymbal(double seconds);

/// One pair of hands, whose size `hz` stands for.
Mono clap(double hz, std::uint64_t seed = 1);

/// One coin that drops on others.
Mono coin(double hz);

/// Rushing air that swells and ebbs while its colour moves.
Mono whoosh(double fromHz, double toHz, double seconds);

/// A dying tone that slides: a pop, a boing or a drum skin.
Mono slide(double fromHz, double toHz, double seconds);

} // namespace sounds
