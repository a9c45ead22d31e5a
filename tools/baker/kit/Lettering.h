#pragma once

#include "kit/Canvas.h"
#include "kit/Palette.h"

#include <string_view>

namespace baker {

enum class Face {
    block,  ///< League Spartan Black: buttons, symbols, shouts.
    script, ///< Lobster: names and titles.
    plain,  ///< Dosis Bold: captions, like the game's own texts.
};

enum class Align { left, centre, right };

struct Lettering {
    double size = 32; ///< Of the font; capitals are about 0.7 of it.
    Face face = Face::block;
    Paint fill = snow;
    Color outline = ink;      ///< `clear` for none, which also drops the depth.
    double outlineWidth = -1; ///< Follows the size unless given.
    double width = 0;         ///< Shrinks to fit this width, outline included.
    Align align = Align::centre;
    double spacing = 0; ///< Extra room between letters.
    double leading = 1; ///< From line to line, in sizes.
    double arch = 0;    ///< How much higher the middle stands than the ends.
    double turn = 0;
    Color glow;
};

/// Outlined lettering with depth and a shadow, its capitals centred on `at.y`. "\n" starts a new line.
/// Returns the bounds of the letters.
Rect text(Canvas& canvas, std::string_view words, Point at, const Lettering& style = {});

/// Gold lettering with a brown outline, no wider than `width` when that is given.
Rect title(Canvas& canvas, std::string_view words, Point at, double size, double width = 0,
           Face face = Face::script);

/// Flat Dosis without an outline.
Rect caption(Canvas& canvas, std::string_view words, Point at, double size, Color color = white,
             Align align = Align::centre);

/// The outlines of one line, placed as `text` would place them but not fitted.
Path textShape(std::string_view line, Point at, const Lettering& style);

/// The game's name, `width` wide and 0.45 of that high.
void logo(Canvas& canvas, Point centre, double width);

} // namespace baker
