#pragma once

#include "engine/TextField.h"

#include <string_view>

namespace engine {

/// In ems, for every face: their own line metrics differ too much to share a box. The capitals stand in
/// the middle of their line.
inline constexpr double lineHeight = 1.2;

/// Where each character of a text stands.
struct TextLayout {
    struct Letter {
        char32_t character;
        /// On the baseline.
        Point pen;
    };

    /// The style's, or what it has shrunk to.
    double size = 0;
    std::vector<Letter> letters;
    /// Around the lines.
    Rect bounds;
};

/// Wraps, shrinks and aligns the text in the box.
TextLayout layOutText(std::string_view text, const TextStyle& style, const Rect& box);
/// One line at the style's size, whose blanks all count. When it is too long, its end stays in the box.
TextLayout layOutLine(std::string_view text, const TextStyle& style, const Rect& box);

/// In ems: how far the style moves the letters' edges outwards.
constexpr double boldSpread(const TextStyle& style) {
    return style.bold ? 0.015 : 0;
}

} // namespace engine
