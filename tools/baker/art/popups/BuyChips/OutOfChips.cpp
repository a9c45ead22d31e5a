/*
 * Bakes the background, buy button and tag of a popup that offers chips. The background is painted
 * from back to front, so the ribbon lies over both the frame's top and the heap of chips.
 */
#include "art/economy/Riches.h"

using namespace baker;

namespace {

void body(Canvas& c) {
    // Half of the 696 that the recipe gives as width; the two must change together.
    const double middle = 348;
    rays(c, {middle, 130}, 130, sunlight.alpha(0.7));
    popupFrame(c, {10, 150, 676, 356}, 0);
    riches::chipHeap(c, {middle, 116}, 30);
    sparkles(c, {middle - 130, 20, 260, 80}, 5);
    ribbon(c, around({middle, 166}, 430, 112), purple);

    plate(c, {70, 246, 556, 146}, {.fill = cream, .radius = 22, .gloss = 0, .shadow = 4});
    glow(c, {160, 318}, 70, sunlight.alpha(0.8));
    emoji(c, "💰", {160, 318}, 112, {.turn = -8});
    // Mirrors the chips about the middle. The larger one comes second and overlaps the smaller.
    for (double side : {-1.0, 1.0}) {
        chip(c, {middle + side * 262, 448}, 22, 0x2E9E2A);
        chip(c, {middle + side * 222, 440}, 30);
    }
}

const Recipe recipe([](Bakery& out) {
    Atlas& atlas = out.atlas("Popups", "BuyChips.png");
    atlas.add("GetChips_PopUp_BG", 696, 510, body);
    atlas.button({"BuyNow_BTN_01", "BuyNow_BTN_02"}, 320, 84, [](Canvas& c) { labelButton(c, "BUY NOW"); });
    atlas.add("Free_Tag", 144, 152, [](Canvas& c) { riches::burst(c, {70, 76}, 68); });
});

} // namespace
