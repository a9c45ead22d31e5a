/*
 * Bakes the big win's four layers: a ray halo, the banner, the lettering and two frames of lamps.
 * The lamps are a picture of their own, yet follow the banner's marquee: its rectangle, moved by
 * the difference of both layout places, lands on the band when each picture is put at its own
 * place.
 */
#include "game/layout/MegaWinVars.h"
#include "kit/Kit.h"

using namespace baker;

namespace {

using Vars = game::MegaWinVars;

/// The marquee and the band on it that carries the lamps, in the banner's own space.
constexpr Rect marquee{8, 8, 538, 340};
// Radii shrink with the inset to keep the curves parallel: 70 outside, 70 - 32 = 38 for the face
// and 70 - 16 = 54 for the lamps.
constexpr double band = 32, corner = 70;

void banner(Canvas& c) {
    const Rect amount{Vars::megaWinAmountX - Vars::megaWinBannerX,
                      Vars::megaWinAmountY - Vars::megaWinBannerY, Vars::megaWinAmountWidth,
                      Vars::megaWinAmountHeight};
    // Chips, then the amount's plate, then the marquee: each later one covers whatever of the
    // earlier ones reaches under it.
    for (double side : {-1, 1}) {
        chipStack(c, amount.centre().moved(side * 222, 22), 30, 7, 0x2F8CE8);
        chipStack(c, amount.centre().moved(side * 174, 32), 32, 5);
    }
    plate(c, amount.inset(-34, -12).moved(0, -2),
          {.fill = night, .radius = 26, .rim = 5, .gloss = 0.2, .shadow = 4});
    plate(c, marquee, {.fill = red, .radius = corner, .rim = 5, .gloss = 0, .shadow = 5});
    const Rect face = marquee.inset(band);
    c.clip(rounded(face, corner - band), [&] { backdrop(c, face, fruitPalette, 3); });
    rim(c, face.inset(-1), corner - band, 5);
}

void lamps(Canvas& c, double t) {
    const Rect track =
        marquee.inset(band / 2 + 1)
            .moved(Vars::megaWinBannerX - Vars::megaWinLightsX, Vars::megaWinBannerY - Vars::megaWinLightsY);
    // With two looping frames `t` is 0 and then 0.5, so the frames pass 0 and 1 and differ in
    // nothing else.
    bulbs(c, rounded(track, corner - band / 2), 42, 7.5, t < 0.5 ? 0 : 1);
}

void lettering(Canvas& c) {
    text(c, "MEGA", {235, 68},
         {.size = 136,
          .fill = gold,
          .outline = cocoa,
          .width = 410,
          .arch = 10,
          .glow = Color(0xFF9A2A, 0.7)});
    text(c, "WIN", {235, 182}, {.size = 116, .fill = ice, .outline = 0x1C0A4C, .glow = Color(0x45B4FF, 0.6)});
    for (double x : {68, 402})
        star(c, {x, 182}, 36);
    sparkle(c, {74, 36}, 22);
    sparkle(c, {340, 150}, 16);
}

} // namespace

const Recipe recipe([](Bakery& out) {
    out.picture("MegaWin", "rayHalo.png", 744, 744, [](Canvas& c) {
        glow(c, c.centre(), 360, Color(0xFFB02A, 0.75));
        rays(c, c.centre(), 372, 0xFFE88A, 18);
        rays(c, c.centre(), 372, white.alpha(0.7), 18);
    });
    out.picture("MegaWin", "PopUpBG.png", 554, 440, banner);
    out.picture("MegaWin", "MegaWin.png", 470, 260, lettering);
    out.atlas("MegaWin", "lights.png").frames("Light_", {.count = 2}, 560, 356, lamps);
});
