#pragma once

#include "engine/sdl/Handles.h"

#include <string_view>

namespace engine {

/// Decodes the one kind of PNG that the baker writes (RGBA of 8 bits, no filter, no interlace) several times
/// as fast as a general decoder does. Null for any other kind, and for a damaged one.
Surface decodePlainPng(std::string_view bytes, int width, int height);

} // namespace engine
