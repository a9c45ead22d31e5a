#pragma once

#include "engine/Texture.h"

#include <string>
#include <string_view>

namespace engine {

/// Decodes a PNG or JPG of at most 4096 by 4096, and throws for anything else. For any thread.
std::shared_ptr<Page> decodePage(std::string_view bytes);
/// Reads only the size of a file that is whole, and leaves the decoding until the page is drawn. For our own
/// pictures in a run without a window, which may never draw them.
std::shared_ptr<Page> measurePage(std::string bytes);

} // namespace engine
