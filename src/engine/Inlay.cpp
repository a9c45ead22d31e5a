/*
 * Pastes a picture into the page behind a spare region and gives a texture on that region, or the
 * picture itself when that can't be done.
 */
#include "engine/Inlay.h"

#include "engine/sdl/Page.h"

namespace engine {

Texture inlay(const Texture& picture, const Texture& spare) {
    if (!picture || !spare || spare.folding())
        return picture;
    const Rect& region = spare.region();
    // The casts cut off fractions, so a region that starts at 10.5 is pasted from 10.
    const SDL_Rect area{static_cast<int>(region.x), static_cast<int>(region.y),
                        static_cast<int>(region.width), static_cast<int>(region.height)};
    return spare.page()->paste(area, *picture.page()) ? Texture(spare.page(), region, picture.name())
                                                      : picture;
}

} // namespace engine
