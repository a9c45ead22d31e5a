#pragma once

#include "engine/Texture.h"

#include <string_view>

namespace engine {

/// Decodes a PNG or JPG of at most 4096 by 4096, and throws for anything else. For any thread.
std::shared_ptr<Page> decodePage(std::string_view bytes);

} // namespace engine
