/*
 * Draws the letters of two captions as single sprites and a lit plate, for the FreeSpin atlas that
 * Popups.cpp also asks for. Every letter goes through the same stretch, outline and gloss; the
 * tables give its width and the recipe its colours.
 */
#include "kit/Kit.h"

using namespace baker;

namespace {

constexpr double letterHeight = 120;

/// Each width reaches a little under the next letter, where the layout table has that come to rest.
struct Letter {
    char name;
    double width;
};

// A letter stands here once even if the word repeats it, since the sprite is named after it and
// Atlas::add throws on a second one. The prefixes keep the N, E and S of both tables apart.
constexpr Letter freeSpin[]{{'F', 66}, {'R', 78}, {'E', 66}, {'S', 73}, {'P', 73}, {'I', 39}, {'N', 84}};
constexpr Letter bonusGame[]{{'B', 73}, {'O', 80}, {'N', 77}, {'U', 74}, {'S', 70},
                             {'G', 80}, {'A', 82}, {'M', 92}, {'E', 62}};

/// Stretched to fill the canvas.
void letter(Canvas& c, char name, const Paint& fill, Color outline) {
    const Path glyph = textShape(std::string(1, name), {}, {.size = 130});
    const Rect drawn = glyph.bounds(), wanted{7, 7, c.width() - 14.0, letterHeight - 22};
    // Moved to the origin first, so that scaling leaves its corner there and the last move puts it
    // at 7, 7.
    const Path shape = glyph.moved(-drawn.x, -drawn.y)
                           .scaled(wanted.w / drawn.w, wanted.h / drawn.h)
                           .moved(wanted.x, wanted.y);
    // The foot is at 7 + 98 = 105; the shadow adds 7 and half of its 12-wide stroke, which makes
    // 118 of 120. The fill follows the strokes and hides their inner halves.
    c.stroke(shape.moved(0, 7), outline.darker(0.4), 12);
    c.stroke(shape, outline, 12);
    c.stroke(shape, white, 4);
    c.fill(shape, fill);
    c.clip(shape, [&] {
        c.fill(ellipse(around(wanted.at(0.5, 0), wanted.w * 3, wanted.h * 0.9)),
               {white.alpha(0.6), white.alpha(0.15)});
    });
}

void patch(Canvas& c) {
    const Rect board = c.box().inset(14, 16), face = board.inset(23);
    c.soft(rounded(board, 60), sunlight, 13);
    plate(c, board, {.fill = red, .radius = 60, .rim = 5, .gloss = 0, .shadow = 4});
    c.clip(rounded(face, 38), [&] {
        c.fill(face, {0x3C1478, 0x140630});
        rays(c, face.centre(), 400, Color(0xC87CFF, 0.6), 30);
        sparkles(c, face, 16, 10);
    });
    rim(c, face.inset(-1), 39, 3);
    bulbs(c, rounded(board.inset(13.5), 47), 29, 5);
}

const Recipe recipe([](Bakery& out) {
    Atlas& atlas = out.atlas("FreeSpin", "FreeSpinJackpot.png");
    atlas.add("BonusGame_Patch", 752, 212, patch);
    for (const Letter& each : freeSpin)
        atlas.add(std::string("FreeSpin_") + each.name, each.width, letterHeight, [&](Canvas& c) {
            letter(c, each.name, {0xD8F6FF, 0x4CC4FF, 0x1C6CE8}, 0x081848);
        });
    for (const Letter& each : bonusGame)
        atlas.add(std::string("BonusGame_") + each.name, each.width, letterHeight, [&](Canvas& c) {
            letter(c, each.name, {0xFFF6A0, 0xFFC81E, 0xF06A00}, cocoa);
        });
});

} // namespace
