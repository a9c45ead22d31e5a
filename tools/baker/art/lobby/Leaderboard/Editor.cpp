/*
 * Adds the editing pieces to the Leaderboard atlas: a text well, a frame, two kinds of labelled
 * button and a 24-frame selection ring drawn by marker from the time t.
 */
#include "kit/Kit.h"

using namespace baker;

namespace {

/// A green ring that breathes, with a tick on its corner.
void marker(Canvas& c, double t) {
    // Swings between 0 and 1: 0.5 at t = 0, 1 at 0.25, 0 at 0.75. One whole sine period makes t =
    // 1 match t = 0, so a repeat shows no jump.
    const double breath = 0.5 + 0.5 * std::sin(2 * pi * t);
    const Rect ring = c.box().inset(5.5);
    c.layer({.glow = 2 + 3 * breath, .glowColor = 0xB8FF6A},
            [&] { rim(c, ring, 12, 5.5, shaded(Color(0x5CD02A).lighter(0.35 * breath))); });
    // Pulled inwards to keep the disc on the canvas: on 103 by 103 this is (86.5, 85.5), and a
    // radius of 13.5 reaches 100 and 99.
    const Point corner = ring.at(1, 1).moved(-11, -12);
    disc(c, corner, 13.5, {.fill = green, .rim = 1.5, .shadow = 1});
    sign(c, Sign::tick, corner, 16, 0x0A3008);
}

const Recipe recipe([](Bakery& out) {
    Atlas& atlas = out.atlas("Leaderboard", "Leaderboard.png");
    atlas.add("TextArea", 392, 46, [](Canvas& c) { well(c, c.box().inset(1), 12, 3, {0xE4E9F2, white}); });
    atlas.add("Avtar_Frame", 121, 121,
              [](Canvas& c) { c.layer({.shadow = 2}, [&] { rim(c, c.box().inset(2), 13, 7); }); });
    atlas.add("Skip_BTN", 180, 66, [](Canvas& c) { labelButton(c, "SKIP", orange); });
    atlas.button({"Save_BTN_01", "Save_BTN_02"}, 180, 66, [](Canvas& c) { labelButton(c, "SAVE"); });
    atlas.frames("Frame_Select_", {.count = 24}, 103, 103, marker);
});

} // namespace
