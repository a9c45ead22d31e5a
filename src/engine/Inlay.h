#pragma once

#include "engine/Texture.h"

namespace engine {

/// Paints a picture of `Loader::decodePicture` over a spare region of an atlas, stretched to fit, so that it
/// is drawn in one call with the atlas's other pieces. Gives that region under the picture's name.
Texture inlay(const Texture& picture, const Texture& spare);

} // namespace engine
