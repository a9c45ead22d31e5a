/*
 * Bakes one lobby icon for each room palette and one for rooms yet to come, all 410 by 300. `card`
 * supplies shadow, clip and rim, and calls back for the face, so the icons share one frame.
 */
#include "RoomCard.h"

using namespace baker;

namespace {

// `face` gets the inner rectangle, 398 by 286 here, and should fill it all. The corners shrink
// with the insets, 28, 25 and 21, to stay parallel. The rim comes last and covers the clipped
// edge.
void card(Canvas& c, const std::function<void(Rect)>& face) {
    const Rect outer{3, 1, c.width() - 6, c.height() - 8};
    c.soft(rounded(outer.moved(0, 3), 28), black.alpha(0.55), 3);
    c.clip(rounded(outer.inset(3), 25), [&] { face(outer.inset(3)); });
    c.stroke(rounded(outer.inset(7), 21), black.alpha(0.35), 3);
    rim(c, outer, 28, 7);
}

void comingSoon(Canvas& c, Rect area) {
    backdrop(c, area, {.top = 0x4A4CA8, .bottom = 0x161440, .light = 0xA8A4FF}, 6);
    for (double side : {-1.0, 1.0})
        text(c, "?", area.at(0.5 + side * 0.32, 0.46), {.size = 104, .fill = ice, .turn = side * 14});
    emoji(c, "🎁", area.at(0.5, 0.41), 146, {.glow = sunlight.alpha(0.45)});
    for (Point glint : {area.at(0.1, 0.16), area.at(0.26, 0.24), area.at(0.76, 0.14), area.at(0.92, 0.68)})
        sparkle(c, glint, 11, 0xFFF4C8);
    title(c, "Coming Soon", area.at(0.5, 0.83), area.h * 0.21);
}

const Recipe recipe([](Bakery& out) {
    for (const Palette& room : roomPalettes)
        out.picture("RoomPreloaders", std::string(room.name) + "_Icon.png", 410, 300,
                    [&](Canvas& c) { card(c, [&](Rect area) { roomcard::scene(c, area, room); }); });
    out.picture("RoomPreloaders", "ComingSoon_Icon.png", 410, 300,
                [](Canvas& c) { card(c, [&](Rect area) { comingSoon(c, area); }); });
});

} // namespace
