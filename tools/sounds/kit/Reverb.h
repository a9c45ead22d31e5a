#pragma once

#include "sounds/kit/Signal.h"

namespace sounds {

/// The space in which a sound plays.
struct Hall {
    double wet = 0.2;   ///< the echoes' level beside the dry sound
    double seconds = 1; ///< until they have died away
};

/// Adds the hall's echoes, which lengthens the sound by their time.
void reverberate(Stereo& sound, Hall hall);

} // namespace sounds
