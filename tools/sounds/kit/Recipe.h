#pragma once

#include "sounds/kit/Loudness.h"
#include "sounds/kit/Mix.h"
#include "sounds/kit/Percussion.h"

#include <string>

namespace sounds {

/// One sound of the game. Whatever has a pitch is in C major or A minor, so any two may be heard together.
struct Recipe {
    std::vector<std::string> paths; ///< below assets/sounds/: every name by which a screen asks for it
    Stereo (*make)();
    Loudness loudness = Loudness::effect;
};

/// Each file in recipes/ defines this once.
std::vector<Recipe> recipes();

} // namespace sounds
