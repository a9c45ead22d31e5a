/*
 * Fills the RoomUnlocked atlas with a sunburst, a title banner, a close button and the two looks
 * of a play button. The banner keeps its hoards and emoji near the edges, round the place of the
 * room's picture.
 */
#include "Celebration.h"

using namespace baker;

namespace {

void sunburst(Canvas& c) {
    glow(c, c.centre(), 222, sunlight);
    for (int ray = 0; ray < 24; ++ray) {
        // Rays stand 15 degrees apart but are 18 wide at the base, so neighbours overlap by 3 and
        // leave no gap. The longest reaches 220 of the canvas's half width, 222.
        const double length = ray % 2 ? 200 : 220, degrees = ray * 15;
        c.soft(polygon({c.centre().polar(120, degrees - 9), c.centre().polar(length, degrees),
                        c.centre().polar(120, degrees + 9)}),
               ray % 2 ? Color(0xFF9A1E) : Color(0xFFE680), 1.5);
        if (ray % 2)
            sparkle(c, c.centre().polar(208, degrees), 12);
    }
}

/// The room's picture lies over the middle, from 50 down.
void banner(Canvas& c) {
    confetti(c, {10, 70, 508, 290}, 60, 7);
    celebration::hoard(c, {72, 338}, 1);
    celebration::hoard(c, {456, 338}, -1);
    emoji(c, "🔓", {50, 140}, 76, {.turn = -14});
    emoji(c, "🗝️", {480, 140}, 72, {.turn = 8});
    ribbon(c, {0, 0, 528, 70});
    title(c, "ROOM UNLOCKED!", {264, 27}, 46, 430, Face::block);
}

const Recipe recipe([](Bakery& out) {
    Atlas& atlas = out.atlas("RoomUnlocked", "RoomUnlocked.png");
    atlas.add("Glow_Small", 444, 444, sunburst);
    atlas.add("Title_RoomUnlocked", 528, 380, banner);
    atlas.add("Cross_BTN", 56, 56, closeButton);
    atlas.button({"BTN_PlayNow_01", "BTN_PlayNow_02"}, 320, 84,
                 [](Canvas& c) { labelButton(c, "PLAY NOW"); });
});

} // namespace
