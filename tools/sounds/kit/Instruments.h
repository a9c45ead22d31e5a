#pragma once

#include "sounds/kit/Signal.h"

namespace sounds {

/// Plays one note that is held for `seconds`, with its ring-out. All are about equally loud.
using Instrument = Mono (*)(double hz, double seconds);

// Struck: they ring for their own time, however long the note is held.
Mono bell(double hz, double seconds);
Mono marimba(double hz, double seconds);
Mono steelDrum(double hz, double seconds);

// Struck or plucked, and damped when the note ends.
Mono vibraphone(double hz, double seconds);
Mono electricPiano(double hz, double seconds);
Mono pluck(double hz, double seconds);
Mono bass(double hz, double seconds);

// Sustained.
Mono brass(double hz, double seconds);
Mono strings(double hz, double seconds);
Mono organ(double hz, double seconds);
Mono flute(double hz, double seconds);
Mono theremin(double hz, double seconds);

} // namespace sounds
