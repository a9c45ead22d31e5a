/*
 * Composes the start-up scene from back to front: sky, light and darkening first, then winnings,
 * symbols, cabinet, logo and sparkles, so the shading dims only the backdrop. The scene is
 * rendered once and copied into two pictures, which are therefore alike. The icon and the flat
 * shim are drawn separately.
 */
#include "kit/Kit.h"

using namespace baker;

namespace {

void sevens(Canvas& c, Rect cabinet) {
    plate(c, cabinet, {.fill = {0xC81E28, 0x6E0812}, .radius = 30, .rim = 5, .gloss = 0.3, .shadow = 10});
    bulbs(c, rounded(cabinet.inset(14), 18), 25, 4.5);
    // A cabinet of 380 by 148 leaves a window of 328 by 96. The lamps at 14 lie in the frame
    // between them, and the well grows by its own rim width, 3.
    const Rect window = cabinet.inset(26);
    well(c, window.inset(-3), 13, 3);
    for (int i = 0; i < 3; ++i) {
        // Each third is 328 / 3, about 109 wide, and loses 2 on each side, so a gap of 4 parts the
        // reels.
        const Rect reel = Rect{window.x + i * window.w / 3, window.y, window.w / 3, window.h}.inset(2);
        c.fill(rounded(reel, 8), {0x9C90B8, 0xFFFDF5, 0xFFFFFF, 0xFFFDF5, 0x9C90B8});
        text(c, "7", reel.centre().moved(0, -2),
             {.size = reel.h * 1.0, .fill = red, .outline = cocoa, .outlineWidth = 4.5});
    }
}

/// Chips and coins thrown out to the left of the logo; `side` -1 mirrors their places.
void winnings(Canvas& c, double side) {
    // Measures outwards from the middle: 590 out gives 640 - 590 = 50 on the left and 1230 on the
    // right.
    auto at = [&](double out, double y) { return Point{640 - side * out, y}; };
    c.layer({.alpha = 0.75, .blur = 3}, [&] {
        coin(c, at(590, 60), 22, 40);
        chip(c, at(330, 34), 19, 0x2F8CE8);
        coin(c, at(600, 330), 17, 130);
    });
    // The place alone would mirror the coin but not its tilt, so the turn takes the sign of `side`
    // as well.
    c.with({.about = at(470, 70), .turn = side * 25}, [&] { coin(c, at(470, 70), 34, 35); });
    c.with({.about = at(565, 205), .turn = side * -30, .scaleX = 0.8},
           [&] { chip(c, at(565, 205), 38, side > 0 ? 0x8232D2 : 0x2CA028); });
    chipStack(c, at(300, 352), 42, 7, side > 0 ? 0xDE2630 : 0x2F7CE0);
    chipStack(c, at(362, 370), 42, 4, side > 0 ? 0x2CA028 : 0xDE2630);
    coin(c, at(258, 368), 27, 20);
}

void splash(Canvas& c) {
    c.fill(c.box(), {0x2048A8, 0x122468, 0x070B30});
    rays(c, {640, 190}, 860, Color(0x8CD2FF, 0.24), 22);
    glow(c, {640, 190}, 520, Color(0x45B4FF, 0.55));
    bokeh(c, {0, 0, 1280, 420}, lobbyPalette.light.alpha(0.4), 34, 5);
    c.fill(Rect{0, 380, 1280, 340}, {clear, Color(0x070B30, 0.6)});
    vignette(c, c.box(), 0.55);
    glow(c, {640, 130}, 270, Color(0xFFF0B4, 0.4));

    winnings(c, 1);
    winnings(c, -1);
    emoji(c, "🍒", {225, 205}, 140, {.turn = -12});
    emoji(c, "🔔", {150, 335}, 100, {.turn = 16});
    emoji(c, "💎", {1052, 205}, 136, {.turn = 12, .glow = Color(0x9CE0FF, 0.4)});
    emoji(c, "🍀", {1130, 335}, 96, {.turn = -14});
    star(c, {335, 120}, 26);
    star(c, {950, 96}, 22);
    sevens(c, around({640, 322}, 380, 148));
    logo(c, {640, 134}, 510);
    for (Point glint : {Point{440, 34}, {1092, 168}, {818, 254}})
        sparkle(c, glint, 22, 0xFFF4C8);
    sparkles(c, {30, 20, 340, 360}, 8, 12, 0, 3);
    sparkles(c, {910, 20, 340, 360}, 8, 12, 0, 8);
}

void icon(Canvas& c) {
    const Rect tile = c.box().inset(10);
    c.soft(rounded(tile.moved(0, 3), 52), black.alpha(0.5), 5);
    // The backdrop stops 2 inside the tile with a radius of 52 - 2 = 50, and the rim painted next
    // hides that edge.
    c.clip(rounded(tile.inset(2), 50), [&] { backdrop(c, tile, fruitPalette); });
    rim(c, tile, 52, 10);
    glow(c, c.centre(), 110, sunlight.alpha(0.6));
    text(c, "7", {134, 122}, {.size = 210, .fill = red, .outline = cocoa, .outlineWidth = 9, .turn = 6});
    emoji(c, "🍒", {70, 178}, 84);
    coin(c, {190, 186}, 34);
    sparkle(c, {190, 54}, 28);
}

const Recipe recipe([](Bakery& out) {
    const Canvas scene = render(1280, 720, splash);
    auto copy = [&](Canvas& c) { c.draw(scene, c.box()); };
    out.pictureAt("Embedded/splash_iPad2.png", 1280, 720, copy);
    out.picture("Splash", "splashScreen.png", 1280, 720, copy);
    // One flat colour, which the game stretches over the stage.
    out.picture("RoomPreloaders", "shim.png", 16, 9, [](Canvas& c) { c.fill(c.box(), 0x04040E); });
    out.pictureAt("Embedded/icon.png", 256, 256, icon);
});

} // namespace
