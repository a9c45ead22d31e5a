#pragma once

#include "kit/Kit.h"

/// Reel symbols. Their ink keeps inside `tile`, which a winning line's box goes round.
namespace baker::machine {

inline constexpr Rect cell{0, 0, 160, 160}, tile{11, 11, 138, 138};
inline constexpr Point middle = cell.centre();

inline void addSymbol(Atlas& atlas, const std::string& name, const Drawing& drawing) {
    atlas.add(name, cell.w, cell.h, drawing);
}

/// A picture by itself, with a border that sets it off on any ground.
inline Drawing sticker(std::string_view picture, Color border) {
    return [=](Canvas& c) { emoji(c, picture, middle, 128, {.outline = border}); };
}

/// A sunburst in `color` behind whatever a symbol shows.
inline void backing(Canvas& c, const Path& shape, Color color, const Paint& trim = goldRim) {
    badge(c, shape,
          {.fill = Paint{color.lighter(0.7), color.lighter(0.15), color, color.darker(0.12)}.radial(),
           .rim = 0,
           .gloss = 0,
           .shadow = 3});
    c.clip(shape, [&] { rays(c, middle, 110, white.alpha(0.35), 12); });
    c.stroke(shape, black.alpha(0.4), 7);
    c.stroke(shape, trim, 5);
}

inline void symbolLabel(Canvas& c, std::string_view word) {
    text(c, word, {middle.x, 126},
         {.size = 42, .fill = {white, 0xFFF0A0, 0xFFC42A}, .outline = cocoa, .width = 142});
}

inline Drawing special(const Path& shape, Color color, std::string_view picture, std::string_view word,
                       const Paint& trim) {
    return [=](Canvas& c) {
        backing(c, shape, color, trim);
        emoji(c, picture, middle.moved(0, -14), 94, {.outline = white});
        symbolLabel(c, word);
    };
}

/// The pictures on the three symbols that have a rule of their own.
struct Specials {
    std::string_view wild, scatter, bonus;
    Paint trim = goldRim;
};

/// They keep their shape and colour from room to room, so that a player knows them at once.
inline void addSpecials(Atlas& atlas, const Specials& pictures) {
    const Path octagon =
        polygon({{44, 12}, {116, 12}, {148, 44}, {148, 116}, {116, 148}, {44, 148}, {12, 116}, {12, 44}});
    addSymbol(atlas, "Wild",
              special(rounded(tile.inset(1), 22), 0x8A2CE0, pictures.wild, "WILD", pictures.trim));
    addSymbol(atlas, "Scatter",
              special(circle(middle, 68), 0x1C8CF0, pictures.scatter, "FREE", pictures.trim));
    addSymbol(atlas, "Bonus", special(octagon, 0xE8281E, pictures.bonus, "BONUS", pictures.trim));
}

/// The mark of the symbol that pays the jackpot.
inline void jackpotTag(Canvas& c) {
    const Rect tag = around({middle.x, 138}, 112, 25);
    plate(c, tag, {.fill = gold, .radius = pill, .rim = 1.5, .rimFill = cocoa, .gloss = 0.5});
    text(c, "JACKPOT", tag.centre(), {.size = 20, .fill = cocoa, .outline = clear, .width = 96});
}

} // namespace baker::machine
