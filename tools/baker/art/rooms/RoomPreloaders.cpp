/*
 * Bakes what a room shows while it loads: a lit sign with the room's scene for each palette, the
 * progress bar's two parts and a button back. The scene is the one shared with the lobby icons.
 */
#include "RoomCard.h"

using namespace baker;

namespace {

void marquee(Canvas& c, const Palette& room) {
    const Rect outer = c.box().inset(6), window = outer.inset(28);
    plate(c, outer,
          {.fill = {room.top.darker(0.35), room.bottom}, .radius = 40, .rim = 5, .gloss = 0, .shadow = 3});
    // Clipped just inside the window, so that the rim drawn next covers the edge. The bulbs then
    // run along the band between window and outer edge.
    c.clip(rounded(window.inset(1), 15), [&] { roomcard::scene(c, window, room); });
    rim(c, window.inset(-2), 18, 4);
    bulbs(c, rounded(outer.inset(15.5), 26), 34, 5.5);
}

/// Lies both under and over the fill, so its middle is only lightly dark.
void barFrame(Canvas& c) {
    c.fill(rounded(c.box().inset(1), 9), {Color(0x02020C, 0.3), Color(0x02020C, 0.12)});
    rim(c, c.box(), 10, 4);
}

void barFill(Canvas& c) {
    plate(c, c.box(), {.fill = {0xC8FF6C, 0x52D228, 0x2C9C1A}, .radius = 6, .rim = 0, .shadow = 0});
}

void backButton(Canvas& c) {
    plate(c, c.body(), {.fill = green, .radius = 18});
    sign(c, Sign::left, {30, 29}, 26, 0x0A2C08);
    text(c, "BACK TO GAME", {140, 29}, {.size = 26, .outline = 0x0A2C08, .width = 182});
}

const Recipe recipe([](Bakery& out) {
    Atlas& atlas = out.atlas("RoomPreloaders", "RoomPreloaders.png");
    for (const Palette& room : roomPalettes)
        atlas.add(std::string(room.name), 500, 400, [&](Canvas& c) { marquee(c, room); });
    // The frame is 6 larger than the fill both ways, which leaves a border of 3 around a centred
    // fill.
    atlas.add("RoomPreloader_frame", 680, 36, barFrame);
    atlas.add("RoomPreloader_fill", 674, 30, barFill);
    atlas.add("backtoGame", 250, 64, backButton);
});

} // namespace
