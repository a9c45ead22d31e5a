#pragma once

#include "sounds/kit/Mix.h"

namespace sounds {

/// Coins that pour for `seconds` and thin out.
void pourCoins(Mix& mix, double seconds, Cue cue);

/// A hall full of people who clap for `seconds`, and drop out one by one.
void applaud(Mix& mix, double seconds);

} // namespace sounds
