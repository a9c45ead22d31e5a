/*
 * Paints a 1280 by 720 pay table background for each room palette. The backdrop is dimmed first,
 * so the bars, header and drag hint painted after it keep their full brightness.
 */
#include "kit/Kit.h"

using namespace baker;

namespace {

// `edge` is the side facing the scene, and the gold strip lies 2 above and 2 below it.
void bar(Canvas& c, Rect area, double edge, const Palette& room) {
    c.soft(area.inset(-20, -2), black.alpha(0.6), 8);
    c.fill(area, {room.bottom.darker(0.35), room.dark});
    c.fill(Rect{0, edge - 2, area.w, 4}, goldRim);
}

void dragHint(Canvas& c, const Palette& room) {
    caption(c, "Drag sideways to see what every symbol pays", {640, 623}, 22, room.light.lighter(0.6));
    // The arrows stand 240 to either side of the caption's middle at 640.
    sign(c, Sign::left, {400, 623}, 20, room.dark, gold);
    sign(c, Sign::right, {880, 623}, 20, room.dark, gold);
}

void background(Canvas& c, const Palette& room) {
    backdrop(c, c.box(), room, 3);
    c.fill(c.box(), room.dark.alpha(0.3));
    bar(c, {0, 0, 1280, 86}, 86, room);
    bar(c, {0, 658, 1280, 62}, 658, room);

    well(c, {537, 20, 260, 58}, 29, 3);
    emoji(c, room.emblems[1], {494, 46}, 56, {.turn = -10});
    emoji(c, room.emblems[2], {840, 46}, 56, {.turn = 10});
    title(c, "Pay Table", {1130, 40}, 56);
    dragHint(c, room);
}

const Recipe recipe([](Bakery& out) {
    for (const Palette& room : roomPalettes)
        out.picture(std::string(room.name), "PaytableBg.png", 1280, 720,
                    [&](Canvas& c) { background(c, room); });
});

} // namespace
