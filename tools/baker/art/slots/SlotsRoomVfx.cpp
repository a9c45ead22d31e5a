#include "Controls.h"

using namespace baker;
using namespace baker::controls;

namespace {

/// The point `t` of the way round a rectangle, clockwise from its top-left corner.
Point alongEdge(Rect rect, double t) {
    const Point corners[] = {rect.at(0, 0), rect.at(1, 0), rect.at(1, 1), rect.at(0, 1)};
    const double sides = 4 * (t - std::floor(t));
    const int side = static_cast<int>(sides);
    const Point from = corners[side % 4], to = corners[(side + 1) % 4];
    return {lerp(from.x, to.x, sides - side), lerp(from.y, to.y, sides - side)};
}

/// Two comets chase each other round a winning cell; the box in the line's colour shows between them.
void winningCell(Canvas& c, double t) {
    const Rect box{12.1, 13.1, 139.3, 138.2};
    c.layer({.alpha = 0.85 + 0.15 * std::sin(2 * pi * t), .blur = 4},
            [&] { c.stroke(rounded(box.inset(5), 4), 0xFFDC3C, 8); });
    for (double start : {0.0, 0.5}) {
        const double head = start + t / 2;
        for (int i = 40; i >= 0; --i)
            glow(c, alongEdge(box, head - i * 0.004), 10 - i * 0.16, Color(0xFFF0A0, 0.6 - i * 0.013));
        sparkle(c, alongEdge(box, head), 12);
    }
}

/// Played forwards and then backwards, so it swells from nothing.
void winBoxShine(Canvas& c, double t) {
    const Rect box = c.box().inset(15);
    c.layer({.alpha = std::sqrt(t), .glow = 10}, [&] { c.stroke(rounded(box, 14), 0xFFF6C4, 4); });
    c.clip(rounded(box, 14), [&] { glow(c, box.at(lerp(-0.4, 1.4, t), 0.4), 80, sunlight.alpha(0.5)); });
    for (int i = 0; i < 6; ++i)
        sparkle(c, alongEdge(box, i / 6.0 + t * 0.15), 1 + 13 * t);
}

/// The last frame is held, so it leaves only the lit rim.
void betPlusShine(Canvas& c, double t) {
    const Rect face = c.body().inset(2);
    c.clip(rounded(face, 15), [&] {
        c.layer({.blur = 4}, [&] { c.stroke(rounded(face, 15), sunlight, 9); });
        const Point foot = face.at(lerp(-0.5, 1.2, t), 1);
        c.soft(polygon({foot, foot.moved(24, -face.h), foot.moved(48, -face.h), foot.moved(24, 0)}),
               white.alpha(0.8), 4);
    });
    sparkle(c, face.at(0.86, 0.24), 6 + 7 * std::sin(pi * t));
}

} // namespace

const Recipe recipe([](Bakery& out) {
    Atlas& atlas = out.atlas("SlotsRoomVfx", "SlotsRoomVfx.png");
    atlas.frames("Reel_Animation_Type_01_", {.count = 18}, 164, 164, winningCell);
    atlas.frames("Win_Animations_", {.count = 20, .loop = false}, winBox.w + 26, winBox.h + 24, winBoxShine);
    atlas.frames("Add_BTN_Animation_", {.count = 11, .loop = false}, stepper.w, stepper.h, betPlusShine);
});
