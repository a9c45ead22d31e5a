/*
 * Bakes the level-up popup: its base, two frames of running lights, the buttons and the share
 * check boxes. The base is built up in order, from frame to heading, medal and hoards, and its
 * parts share the centre line x = 272, half the width of 544.
 */
#include "Celebration.h"

using namespace baker;

namespace {

void heading(Canvas& c) {
    c.clip(rounded({14, 28, 516, 112}, 20), [&] {
        rays(c, {272, 92}, 300, sunlight.alpha(0.5), 22);
        confetti(c, {14, 28, 516, 112}, 26, 4);
    });
    text(c, "LEVEL UP!", {272, 84},
         {.size = 88, .fill = gold, .outline = cocoa, .width = 440, .arch = 10, .glow = sunlight});
    sparkle(c, {92, 58}, 18);
    sparkle(c, {428, 106}, 14);
}

/// The level's number stands on the plate, and the reward in the field that hangs from it.
void medal(Canvas& c) {
    const Point centre{272, 245};
    // The clip begins at 144, below the heading's field, so the medal's rays do not run into the
    // title.
    c.clip(Rect{14, 144, 516, 400}, [&] {
        rays(c, centre, 250, Color(0x6CD0FF, 0.4), 20);
        glow(c, centre, 110, sunlight.alpha(0.5));
    });
    // Works inwards from the outermost star, so each larger one overlaps the smaller beside it.
    // The outer stars also hang lower, by 12 and 6, which bends the row.
    for (const double side : {-1.0, 1.0}) {
        star(c, centre.moved(186 * side, 12), 17);
        star(c, centre.moved(150 * side, 6), 24);
        star(c, centre.moved(102 * side, 0), 33);
    }
    plate(c, around(centre, 136, 82), {.fill = red, .radius = 30, .rim = 5, .shadow = 4});
    well(c, {162, 287, 220, 38}, 19);
}

void base(Canvas& c) {
    popupFrame(c, {0, 16, 544, 548}, 126);
    heading(c);
    medal(c);
    celebration::hoard(c, {92, 384}, 1);
    celebration::hoard(c, {452, 384}, -1);
}

const Recipe recipe([](Bakery& out) {
    Atlas& atlas = out.atlas("LevelUp", "LevelUp.png");
    atlas.add("LevelUp_Base", 544, 564, base);
    // The two frames differ only in the flag `t > 0`, which switches the bulbs' state.
    atlas.frames("Light_", {.count = 2}, 520, 404,
                 [](Canvas& c, double t) { bulbs(c, rounded(c.box().inset(15), 14), 35, 5, t > 0); });
    atlas.add("Chips_LevelUp", 28, 32, [](Canvas& c) { chip(c, {13, 16}, 12); });
    atlas.add("Cross_BTN", 56, 56, closeButton);
    atlas.button({"Collect_Reward_BTN_01", "Collect_Reward_BTN_02"}, 324, 72,
                 [](Canvas& c) { labelButton(c, "COLLECT"); });
    celebration::addShareBox(atlas);
});

} // namespace
