/*
 * Bakes a pay table background and an atlas of two cards and a reel face for each palette in
 * roomPalettes, into a folder named after the room. Both cards start from the same board and sink
 * a text well at the shared wellTop, so their wells begin level.
 */
#include "Celebration.h"
#include "game/layout/PaytableVars.h"

using namespace baker;

namespace {

using Vars = game::PaytableVars;

constexpr double cardHeight = 500, wellTop = 252;

// `edge` is the y of the side that faces the scene, 86 for the top bar and 658 for the bottom one.
// The gold strip is 4 high and straddles it, so 86 gives 84 to 88.
void bar(Canvas& c, Rect area, double edge, const Palette& room) {
    c.soft(area.inset(-20, -2), black.alpha(0.6), 8);
    c.fill(area, {room.dark.mixed(room.bottom, 0.25), room.dark.darker(0.4)});
    c.fill(Rect{0, edge - 2, area.w, 4}, goldRim);
}

void background(Canvas& c, const Palette& room) {
    backdrop(c, c.box(), room, 3);
    bar(c, {0, 0, 1280, 86}, 86, room);
    // Must come before the lower bar, which starts at 658 and covers this plate's foot at 662. It
    // overhangs the canvas by 20 on both sides, which keeps its ends out of sight.
    plate(c, {-20, 620, 1320, 42}, {.fill = room.accent, .radius = 0, .gloss = 0.5, .shadow = 6});
    bar(c, {0, 658, 1280, 62}, 658, room);
    bulbs(c, polyline({{20, 640}, {1260, 640}}), 40, 6);

    well(c, {537, 20, 260, 58}, 29, 3);
    emoji(c, room.emblems[1], {494, 46}, 56, {.turn = -10});
    emoji(c, room.emblems[2], {840, 46}, 56, {.turn = 10});
    title(c, "Pay Table", {1130, 38}, 54);
}

/// Alike all along its middle, so that it can be stretched.
void board(Canvas& c, const Palette& room) {
    plate(c, c.body(),
          {.fill = Paint(room.bottom.darker(0.45)).then(0.4, room.top.darker(0.12)).then(1, room.bottom),
           .radius = 24,
           .rim = 6,
           .gloss = 0});
}

void textWell(Canvas& c, const Palette& room, double height) {
    well(c, {13, wellTop, c.width() - 26.0, height}, 14, 2, {room.dark.darker(0.65), room.dark.darker(0.3)});
}

void featuresCard(Canvas& c, const Palette& room) {
    board(c, room);
    textWell(c, room, cardHeight - wellTop - 15);
}

void symbolCard(Canvas& c, const Palette& room) {
    const double middle = c.centre().x;
    board(c, room);
    c.clip(rounded(c.body().inset(6), 18), [&] { rays(c, {middle, 150}, 220, room.light.alpha(0.55), 16); });
    for (const double side : {-1.0, 1.0})
        star(c, {middle + side * 40, 38}, 13);
    star(c, {middle, 34}, 19);
    textWell(c, room, 158);
    // The well above ends at 252 + 158 = 410, and the hoards fit below it by shrinking towards
    // {middle, 476}: 56 to the side becomes about 36.
    c.with({.about = {middle, 476}, .scale = 0.64}, [&] {
        celebration::hoard(c, {middle - 56, 466}, 1);
        celebration::hoard(c, {middle + 56, 466}, -1);
    });
}

/// A piece of reel in a gold frame.
void reelFace(Canvas& c) {
    plate(c, c.box().inset(4),
          {.fill = {0xD8D0E4, 0xFFFDF5, 0xFFFDF5, 0xD8D0E4}, .radius = 22, .rim = 3, .gloss = 0});
}

const Recipe recipe([](Bakery& out) {
    for (const Palette& room : roomPalettes) {
        const std::string folder(room.name);
        out.picture(folder, "PaytableBg.png", 1280, 720, [&](Canvas& c) { background(c, room); });
        Atlas& atlas = out.atlas(folder, "PaytableCards.png");
        atlas.add("Paytable_Features", 3 * Vars::featuresCardEnd, cardHeight,
                  [&](Canvas& c) { featuresCard(c, room); });
        atlas.add("Paytable_Card", 236, cardHeight, [&](Canvas& c) { symbolCard(c, room); });
        atlas.add("Paytable_Reel", 176, 176, reelFace);
    }
});

} // namespace
