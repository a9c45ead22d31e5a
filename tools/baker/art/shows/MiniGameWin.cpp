/*
 * Fills the MiniGameWin atlas with the winnings popup's background, a pair of chips, the two looks
 * of a collect button and what addShareBox adds. The background is painted back to front, so later
 * calls cover earlier ones.
 */
#include "Celebration.h"

using namespace baker;

namespace {

void background(Canvas& c) {
    popupFrame(c, c.box(), 118);
    c.clip(rounded({14, 12, 636, 102}, 20), [&] {
        rays(c, {332, 66}, 360, sunlight.alpha(0.5), 22);
        confetti(c, {14, 12, 636, 102}, 30, 9);
    });
    title(c, "Your Winnings", {332, 60}, 76, 440);
    emoji(c, "🏆", {72, 64}, 80, {.turn = -10});
    emoji(c, "🏆", {592, 64}, 80, {.turn = 10});

    // Centred on the 664-wide canvas, since 112 + 440 / 2 = 332. Negative insets grow it, so glow,
    // plate and lamps surround the well at 16, 15 and 6.
    const Rect field{112, 195, 440, 64};
    c.soft(rounded(field.inset(-16), 58), sunlight.alpha(0.45), 14);
    plate(c, field.inset(-15), {.fill = red, .radius = pill, .gloss = 0});
    bulbs(c, rounded(field.inset(-6), 38), 28, 3.5);
    well(c, field, 32, 2);
    celebration::hoard(c, {92, 404}, 1);
    celebration::hoard(c, {572, 404}, -1);
}

void chips(Canvas& c) {
    chip(c, {47, 30}, 21, 0x2F8CE8);
    chip(c, {26, 33}, 24);
}

const Recipe recipe([](Bakery& out) {
    Atlas& atlas = out.atlas("MiniGameWin", "MiniGameWin.png");
    atlas.add("YouWin_Popup_BG", 664, 464, background);
    atlas.add("YouWin_Chips", 72, 62, chips);
    atlas.button({"Collect_BTN_01", "Collect_BTN_02"}, 316, 72, [](Canvas& c) { labelButton(c, "COLLECT"); });
    celebration::addShareBox(atlas);
});

} // namespace
