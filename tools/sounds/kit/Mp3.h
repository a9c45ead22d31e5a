#pragma once

#include "sounds/kit/Signal.h"

namespace sounds {

/// A whole MP3 file. Its first frame tells a decoder what padding to drop, so a loop keeps its exact length.
std::vector<unsigned char> encodeMp3(const Stereo& sound);

} // namespace sounds
