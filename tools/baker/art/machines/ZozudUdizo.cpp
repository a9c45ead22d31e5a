// Comic heroes, over the roofs of a printed city.

#include "Cabinet.h"
#include "Materials.h"
#include "Symbols.h"

using namespace baker;
using namespace baker::machine;

namespace {

// Ink for the outlines and hard shadows of both the city and the symbols, so a change here shifts
// the whole room at once.
constexpr Color printersInk{0x14102A};

// Draws one row of towers from left to right, starting at -14 so that the row enters from beyond
// the edge. As y grows downwards, `highest` is the smallest y a roof can have, and the others lie
// up to 90 below it. The seed fixes the row's look, but the draws are taken in sequence: one more
// or one less changes every tower after it.
void skyscrapers(Canvas& c, double highest, double width, Color color, unsigned seed) {
    Chance chance(seed);
    for (double x = -14; x < stage.w; x += width) {
        const double top = highest + chance.between(0, 90);
        const Rect block{x, top, width - 4, stage.h - top};
        c.stroke(polyline({block.at(0.5, 0), block.at(0.5, 0).moved(0, -chance.between(8, 40))}), printersInk,
                 2.5);
        c.fill(block, {color, color.darker(0.6)});
        c.stroke(block, printersInk, 3);
        // The bound leaves room for a pane 8 wide and a strip of wall beside it. At a `width` of
        // 54 the block is 50 wide and gets panes at 8, 22 and 36. About two panes in three are
        // lit, as only a 0 out of 0, 1 and 2 gives a dark one.
        for (double y = top + 12; y < stage.h; y += 21)
            for (double paneX = x + 8; paneX < block.right() - 11; paneX += 14)
                c.fill(Rect{paneX, y, 8, 12}, chance.below(3) ? Color(0xFFE25A) : black.alpha(0.35));
    }
}

void shout(Canvas& c, std::string_view word, Point centre, double radius, const Paint& burst,
           const Paint& letters) {
    // One star serves as shadow, fill and outline, so the three fit exactly. The shifted ink copy
    // has to come first, or it would cover the burst.
    const Path blast = starShape(centre, radius, 12, 0.7);
    c.fill(blast.moved(3, 4), printersInk);
    c.fill(blast, burst);
    c.stroke(blast, printersInk, 3);
    c.fill(starShape(centre, radius * 0.7, 12, 0.7), white.alpha(0.45));
    text(c, word, centre,
         {.size = radius * 0.62,
          .fill = letters,
          .outline = printersInk,
          .width = radius * 1.85,
          .turn = -12});
}

// Painted from back to front. The near row's roofs begin at 430, while the far row's end at about
// 390, so no near block hides a far roof.
void city(Canvas& c) {
    c.fill(stage, {0xFFD83A, 0xFF9A1E, 0xE23A16});
    rays(c, {640, 420}, 1500, Color(0xFFF6B0, 0.8), 30);
    halftone(c, stage, 14, 0.6, 4.5, Color(0xD8280E, 0.35));
    skyscrapers(c, 300, 54, 0x8A4CC8, 2);
    skyscrapers(c, 430, 68, 0x24449C, 9);
    shout(c, "POW!", {50, 160}, 50, blue, yellow);
    shout(c, "ZAP!", {1230, 226}, 48, red, snow);
    emoji(c, "🚁", {1232, 124}, 64, {.outline = printersInk});
    emoji(c, "☁️", {34, 258}, 80, {.outline = printersInk});
}

// Handed over as the room's material, so it takes its size from `area` alone and must not rely on
// the stage or on a symbol's tile.
void bluePrint(Canvas& c, Rect area) {
    c.fill(area, {0x2C9CF4, 0x1446B8});
    halftone(c, area, 11, 1, 3.6, Color(0x0A1E6C, 0.45));
}

void redPrint(Canvas& c, Rect area) {
    c.fill(area, {0xD8241E, 0x7A0C14});
    halftone(c, area, 11, 1, 4, Color(0x3A0A0C, 0.45));
}

void newsprint(Canvas& c, Rect face) {
    c.fill(face, 0xF4FBFF);
    halftone(c, face, 10, 1.5, 1.5, Color(0x3C9CE8, 0.2));
}

/// A head in a panel of the strip.
void portrait(Canvas& c, std::string_view picture, Color color) {
    const Path panel = polygon({{18, 15}, {149, 11}, {142, 145}, {11, 149}});
    backing(c, panel, color, printersInk);
    // The picture is larger than the panel, so the clip cuts off what hangs over. The border is
    // stroked after the clip, at its full width, and covers the cut edge.
    c.clip(panel, [&] { emoji(c, picture, middle.moved(0, 24), 176, {.outline = printersInk}); });
    c.stroke(panel, printersInk, 5);
}

// The outline mirrors itself about x = 80: 104 answers to 56, 136 to 24 and 140 to 20. Move a
// point on one side and its partner must move as well.
void shield(Canvas& c) {
    const Path shape = Path()
                           .move({80, 13})
                           .curve({104, 30}, {136, 28})
                           .curve({140, 96}, {116, 128}, {80, 147})
                           .curve({44, 128}, {20, 96}, {24, 28})
                           .curve({56, 30}, {80, 13})
                           .close();
    badge(c, shape, {.fill = silver, .rim = 4, .rimFill = printersInk, .shadow = 3});
    // The same outline, shrunk about the middle, leaves a silver border around the blue field. Its
    // shadow is 0 so that only the outer shield casts one.
    badge(c, shape.scaled(0.8, 0.82, middle),
          {.fill = blue, .rim = 2.5, .rimFill = printersInk, .shadow = 0});
    c.layer({.outline = 2, .outlineColor = printersInk}, [&] { star(c, middle.moved(0, -3), 34); });
}

// The drawing runs after this function has returned, so it captures by value. For `name` that
// copies only the view: the characters must outlive the recipe's use of it, as string literals do.
Drawing letter(std::string_view name, const Paint& fill) {
    return [=](Canvas& c) {
        const Path shape = textShape(name, middle.moved(-3, -5), {.size = 126});
        c.with({.about = middle, .turn = -8}, [&] {
            // Nine ink strokes, each one step further up and left, merge into a solid block behind
            // the letter. The white stroke and the fill must follow: the fill hides the inner half
            // of the white, which leaves a white edge of 2 within an ink edge of 5.5.
            for (double depth = 8; depth >= 0; --depth)
                c.stroke(shape.moved(depth, depth), printersInk, 11);
            c.stroke(shape, white, 4);
            c.fill(shape, fill);
            c.clip(shape, [&] { halftone(c, tile, 8, 0, 2.6, black.alpha(0.22)); });
        });
    };
}

} // namespace

const Recipe recipe([](Bakery& out) {
    Atlas& symbols = bakeRoom(out, {.room = "ZozudUdizo",
                                    .scene = city,
                                    .material = bluePrint,
                                    .bar = redPrint,
                                    .reel = newsprint,
                                    .reelShade = 0x3C78C8,
                                    .trim = yellow,
                                    .stud = [](Canvas& c, Point at) { star(c, at, 13); },
                                    .topBarName = "SlotsTopComicBar",
                                    .bottomBarName = "SlotsBottomComicBar"});
    addSymbol(symbols, "Superhero", [](Canvas& c) {
        portrait(c, "🦸", 0xFFB81E);
        jackpotTag(c);
    });
    addSymbol(symbols, "Supervillain", [](Canvas& c) { portrait(c, "🦹", 0x3CB83A); });
    addSymbol(symbols, "Rocket", sticker("🚀", printersInk));
    addSymbol(symbols, "Shield", shield);
    addSymbol(symbols, "Lightning", sticker("⚡", printersInk));
    // Set slightly up and left, since the burst's ink shadow reaches 3 to the right and 4 down.
    addSymbol(symbols, "Boom", [](Canvas& c) { shout(c, "BOOM", middle.moved(-1, -1), 72, orange, snow); });
    addSymbol(symbols, "A", letter("A", red));
    addSymbol(symbols, "K", letter("K", teal));
    addSymbol(symbols, "Q", letter("Q", pink));
    addSpecials(symbols, {.wild = "👊", .scatter = "🌟", .bonus = "🕹️", .trim = printersInk});
});
