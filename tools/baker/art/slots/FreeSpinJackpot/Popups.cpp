/*
 * Draws the free spin popup, its start button and counter plate, the jackpot banner and a separate
 * board picture. Button and counter take the size and the plate of the control bar's spin button,
 * so they share its outline. The banner gets the place of its amount from the game's layout
 * constants.
 */
#include "art/slots/Controls.h"
#include "game/layout/MegaWinVars.h"

using namespace baker;
using namespace baker::controls;

namespace {

/// Its foot stays hidden behind the spin button, also in the pause popup, which is not narrowed.
void slidingPopup(Canvas& c) {
    // On the 184-high canvas the card ends at 2 + 214 = 216, so its lower rim and round corners
    // are cut off.
    const Rect card{6, 2, c.width() - 12.0, c.height() + 30.0};
    plate(c, card, {.fill = {0x8A36DC, 0x3C1080, 0x1E0648}, .radius = 24, .rim = 5, .gloss = 0});
    c.clip(rounded(card.inset(5), 19), [&] { rays(c, {73, 56}, 120, white.alpha(0.2), 12); });
    for (Point glint : {Point{23, 22}, Point{123, 22}})
        sparkle(c, glint, 9, sunlight);
}

void jackpotBanner(Canvas& c) {
    using Vars = game::MegaWinVars;
    // Taking away the banner's own place turns the amount's layout place into one within this
    // picture, so the well follows when either constant changes.
    const Rect amount{Vars::jackpotAmountX - Vars::jackpotBannerX,
                      Vars::jackpotAmountY - Vars::jackpotBannerY, Vars::megaWinAmountWidth,
                      Vars::megaWinAmountHeight};
    const Point hub{c.width() / 2.0, 222};
    rays(c, hub, 222, sunlight.alpha(0.9), 20);
    c.layer({.glow = 16}, [&] { badge(c, starShape(hub, 200, 20, 0.88), {.fill = gold, .gloss = 0}); });
    disc(c, hub, 170, {.fill = Paint{0xB050F0, 0x2C0A66}.radial(), .rim = 6, .gloss = 0});
    rays(c, hub, 164, white.alpha(0.3), 16);
    bulbs(c, circle(hub, 152), 40, 5.5);
    for (double side : {-1, 1}) {
        chipStack(c, hub.moved(side * 236, 176), 34, 6, 0x2F8CE8);
        chipStack(c, hub.moved(side * 186, 190), 36, 9);
        star(c, hub.moved(side * 104, -58), 28);
    }
    emoji(c, "🏆", hub.moved(0, -78), 150, {.glow = sunlight});
    // Covers the lower part of the disc, which reaches from 52 to 392, so it must come after it;
    // the title then lies on the ribbon.
    ribbon(c, {4, 200, c.width() - 8.0, 140}, red);
    title(c, "JACKPOT", {hub.x, 256}, 104, 490, Face::block);
    c.soft(rounded(amount.inset(-36, -10).moved(0, 4), 30), black.alpha(0.6), 5);
    well(c, amount.inset(-36, -10), 37, 5);
    sparkles(c, {60, 30, 550, 170}, 9, 18, 0.3, 4);
}

} // namespace

// A const at namespace scope has internal linkage, so other files can name theirs `recipe` too.
const Recipe recipe([](Bakery& out) {
    Atlas& atlas = out.atlas("FreeSpin", "FreeSpinJackpot.png");
    atlas.add("FreeSpin_PopUp_BG", 146, 184, slidingPopup);
    atlas.add("FreeSpin_Start_BTN", spin.w, spin.h, [](Canvas& c) {
        spinPlate(c, red);
        spinLabel(c, "START", red);
        sparkle(c, {124, 28}, 14);
        sparkle(c, {30, 104}, 9);
    });
    atlas.add("FreeSpin_Counter_BG", spin.w, spin.h, [](Canvas& c) {
        spinPlate(c, Paint{0x8A36DC, 0x2A0A60}.radial(), 0.3);
        for (double x : {23, 127})
            star(c, {x, 66}, 11);
    });
    atlas.add("JackpotPopup", 670, 444, jackpotBanner);

    out.picture("FreeSpin", "FreeSpinBoard.png", 460, 25, [](Canvas& c) {
        plate(c, c.box(), {.fill = night, .radius = pill, .rim = 2, .gloss = 0.25, .shadow = 0});
    });
});
