/*
 * Bakes the frames, buttons and check boxes of general use into the PopupAssets.png atlas. The
 * large frame takes its band from the game's own layout values, so the picture follows when the
 * layout changes.
 */
#include "game/layout/FriendsPopupVars.h"
#include "kit/Kit.h"

using namespace baker;

namespace {

void checkBox(Canvas& c) {
    well(c, c.box().inset(3), 9, 3, {0xDCE6F5, 0xFFFFFF});
}

const Recipe recipe([](Bakery& out) {
    Atlas& atlas = out.atlas("Popups", "PopupAssets.png");
    atlas.add("popup_base", 972, 520,
              [](Canvas& c) { popupFrame(c, c.box(), game::FriendsPopupVars::popupbaseBand); });
    // The panel starts at 100, just below the band of 90, and keeps 26 clear on both sides: 26 +
    // 548 + 26 = 600.
    atlas.add("Gen_Popup_BG", 600, 380, [](Canvas& c) {
        popupFrame(c, c.box(), 90);
        panel(c, {26, 100, 548, 174});
    });
    atlas.button({"Cross_BTN_01", "Cross_BTN_02"}, 64, 64, closeButton);
    atlas.button({"OK_01", "OK_02"}, 180, 70, [](Canvas& c) { labelButton(c, "OK"); });
    // Each is the pressed look of the other: a gift's row rests on the first, the login panel on the second.
    atlas.add("Accept_BTN_01", 300, 50, [](Canvas& c) { plate(c, c.body(), {.fill = green, .gloss = 0.7}); });
    atlas.add("Accept_BTN_02", 300, 50, [](Canvas& c) { plate(c, c.body(), {.fill = yellow}); });
    atlas.add("CheckBox", 40, 40, checkBox);
    // Starts from the same empty box, so that nothing but the tick changes when the two pictures
    // are swapped.
    atlas.add("CheckBox_selected", 40, 40, [](Canvas& c) {
        checkBox(c);
        sign(c, Sign::tick, c.centre().moved(1, -2), 31, 0x0A3008, {0xD2FF8A, 0x4CC828});
    });
});

} // namespace
