#pragma once

#include "sounds/kit/Signal.h"

namespace sounds {

/// The level of a sound's loudest fifth of a second, in decibels below full scale. What is heard all the
/// time sits below what marks an event, and the sum of several leaves room in the mixer.
enum class Loudness { effect = 16, bed = 20, tap = 24 };

/// The sound at that loudness, or as near to it as its peaks allow.
Stereo levelled(Stereo sound, Loudness loudness);

} // namespace sounds
