#include "art/popups/Bases.h"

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

/// A narrow panel for the picture or the about text, and a wide one for the rows.
void cardPanels(Canvas& c) {
    const Rect face = baseFace(c);
    panel(c, {face.x, 0, 356, face.h});
    panel(c, {face.x + 364, 0, face.w - 364, face.h});
}

void listSheet(Canvas& c) {
    plate(c, c.body(), {.fill = {0x1B3488, 0x101E62, 0x0A1244}, .radius = 14, .rim = 3.5, .gloss = 0});
}

const Recipe recipe([](Bakery& out) {
    Atlas& atlas = out.atlas("Popups", "PopupAssets.png");
    atlas.add("Profile_Base", baseWidth, cardHeight, cardPanels);
    // Its plate covers the base to the bottom, above the room for its shadow.
    atlas.add("Settings_List_Base", 630, cardHeight + 4, listSheet);
    atlas.add("profilePicFrame", 188, 188,
              [](Canvas& c) { c.layer({.shadow = 3}, [&] { rim(c, c.box().inset(4), 20, 9); }); });
    atlas.add("On_Btn", 150, 56, [](Canvas& c) { toggle(c, true); });
    atlas.add("Off_Btn", 150, 56, [](Canvas& c) { toggle(c, false); });
    atlas.button({"Other_Btn_1", "Other_Btn_2"}, 220, 56, [](Canvas& c) {
        plate(c, c.body(), {.fill = {0x4FA6F2, 0x1F68D2, 0x1444A8}, .gloss = 0.6});
    });
});

} // namespace
