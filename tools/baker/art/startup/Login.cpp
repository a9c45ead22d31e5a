/*
 * Fills the LoginScreen atlas with a popup frame and two login buttons, each with an up and a
 * pressed look derived from one drawing.
 */
#include "kit/Kit.h"

using namespace baker;

namespace {

/// The game prints "Log in with" on the left half.
void facebookButton(Canvas& c) {
    plate(c, c.body(), {.fill = {0x4C94F4, 0x2462D2, 0x1644A8}, .radius = 26, .rim = 4, .gloss = 0.6});
    // Starts at 274, just right of the middle of the 540-wide button, and its width of 240 ends it
    // by 514.
    text(c, "Facebook", {274, 48}, {.size = 52, .outline = 0x0C2462, .width = 240, .align = Align::left});
}

void guestButton(Canvas& c) {
    plate(c, c.body(), {.fill = yellow, .radius = 26, .rim = 4});
    disc(c, {70, 48}, 37);
    emoji(c, "🦊", {70, 49}, 50);
}

const Recipe recipe([](Bakery& out) {
    Atlas& atlas = out.atlas("LoginScreen", "LoginSpriteSheet.png");
    atlas.add("Log_In_BTN_Base_Vertual", 620, 270, [](Canvas& c) { popupFrame(c, c.box(), 0); });
    atlas.button({"Login_Facebook_01", "Login_Facebook_02"}, 540, 100, facebookButton);
    atlas.button({"Login_Guest_01", "Login_Guest_02"}, 540, 100, guestButton);
});

} // namespace
