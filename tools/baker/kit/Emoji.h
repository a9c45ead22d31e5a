#pragma once

#include "kit/Canvas.h"

#include <string_view>

namespace baker {

struct EmojiStyle {
    double turn = 0;
    bool flip = false; ///< Left for right.
    double alpha = 1;
    double grey = 0;
    Color tint;
    bool shadow = true;
    Color glow;
    Color outline; ///< A sticker's border, which also keeps the edge of a large picture crisp.
};

/// One picture of Noto Color Emoji, its ink centred and its longer side `size` long. Sharp up to about
/// 160. Throws when the font has no such picture.
void emoji(Canvas& canvas, std::string_view symbol, Point centre, double size, const EmojiStyle& style = {});

} // namespace baker
