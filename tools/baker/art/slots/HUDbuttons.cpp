#include "kit/Kit.h"

using namespace baker;

const Recipe recipe([](Bakery& out) {
    Atlas& atlas = out.atlas("HUDbuttons", "HUDbuttons.png");
    atlas.button({"Home_01_HUD", "Home_02_HUD"}, 66, 66, [](Canvas& c) { labelButton(c, "", blue, "🏠"); });
    atlas.button({"Settings_01_HUD", "Settings_02_HUD"}, 66, 66,
                 [](Canvas& c) { labelButton(c, "", blue, "⚙️"); });
    atlas.add("Coin_HUD", 56, 56, [](Canvas& c) { coin(c, {28, 27}, 25); });
});
