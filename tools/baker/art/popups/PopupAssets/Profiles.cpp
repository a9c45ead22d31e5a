#include "art/popups/ProfileCard.h"

using namespace baker;

namespace {

void toggle(Canvas& c, bool on) {
    const Rect track = c.body().inset(1, 2);
    if (on)
        plate(c, track, {.fill = green, .radius = pill});
    else
        well(c, track, pill, 3);
    const double knob = track.h / 2;
    text(c, on ? "ON" : "OFF", track.at(on ? 0.36 : 0.64, 0.5), {.size = 26, .fill = on ? snow : grey});
    disc(c, {on ? track.right() - knob : track.x + knob, track.centre().y}, knob + 1,
         {.fill = on ? snow : grey});
}

const Recipe recipe([](Bakery& out) {
    Atlas& atlas = out.atlas("Popups", "PopupAssets.png");
    atlas.add("Profile_Base", cardWidth, cardHeight, cardPanels);
    atlas.add("profilePicFrame", 188, 188,
              [](Canvas& c) { c.layer({.shadow = 3}, [&] { rim(c, c.box().inset(4), 20, 9); }); });
    atlas.add("On_Btn", 150, 56, [](Canvas& c) { toggle(c, true); });
    atlas.add("Off_Btn", 150, 56, [](Canvas& c) { toggle(c, false); });
    atlas.button({"Other_Btn_1", "Other_Btn_2"}, 220, 56, [](Canvas& c) {
        plate(c, c.body(), {.fill = {0x4FA6F2, 0x1F68D2, 0x1444A8}, .gloss = 0.6});
    });
});

} // namespace
