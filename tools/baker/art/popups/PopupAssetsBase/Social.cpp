/*
 * Bakes the larger pieces of the social popups into the PopupAssetsBase.png atlas: the list's
 * ground, the login panel's sides, the gift scene, and several buttons, bars and small coins. The
 * scenes are layered by drawing order, with light first and the main picture over it.
 */
#include "art/popups/Bases.h"

using namespace baker;

namespace {

void listBase(Canvas& c) {
    well(c, baseFace(c).inset(1), 16, 2.5, {0x0B1548, 0x070B30});
}

/// A present that showers coins to both sides.
void giftOfCoins(Canvas& c) {
    const Point middle{c.width() / 2.0, 104};
    // Squashing about the middle turns the round light into a flat pool: the circle of radius 150
    // becomes 63 high on either side of the centre.
    c.with({.about = middle, .scaleY = 0.42}, [&] {
        rays(c, middle, 340, sunlight.alpha(0.35));
        c.soft(circle(middle, 150), sunlight.alpha(0.4), 60);
    });
    for (double side : {-1.0, 1.0}) {
        for (int step = 0; step < 5; ++step) {
            // Runs from 0 to 1 in quarters. The height follows a parabola: -34 at the start,
            // -47.75 at a quarter, -34 again at half and 76 at the end, so the coins rise a little
            // and then fall.
            const double along = step / 4.0;
            const Point at =
                middle.moved(side * lerp(108, 300, along), -34 - 110 * along + 220 * along * along);
            // Coins grow outwards from 22 to 38 while their turn drops from 50 to 6; `side`
            // mirrors the turn as well as the place.
            c.layer({.shadow = 3}, [&] { coin(c, at, lerp(22, 38, along), side * (50 - 11 * step)); });
        }
    }
    emoji(c, "🎁", middle, 156, {.glow = sunlight});
    sparkles(c, c.box().inset(24), 14, 13, 0.3, 5);
}

// The rays reach 1.36 times the radius, which limits how near the edge a medal may stand: for 82
// that is 111.5, just inside a centre at x = 112.
void medal(Canvas& c, std::string_view picture, const Paint& fill, Point at, double radius) {
    rays(c, at, radius * 1.36, sunlight.alpha(0.4));
    disc(c, at, radius, {.fill = fill, .rim = 5, .gloss = 0.6, .shadow = 4});
    emoji(c, picture, at, radius * 1.25);
}

/// Pictures of what Facebook brings, for the two sides of the login panel.
void leftBenefits(Canvas& c) {
    sparkles(c, c.box().inset(14), 16, 13, 0.3, 2);
    medal(c, "👫", teal, {112, 116}, 82);
    medal(c, "🏆", purple, {134, 296}, 62);
}

// Places mirror the left picture's within the width of 228: 228 - 112 = 116 and 228 - 134 = 94.
void rightBenefits(Canvas& c) {
    sparkles(c, c.box().inset(14), 16, 13, 0.3, 3);
    medal(c, "🎁", pink, {116, 116}, 82);
    medal(c, "🎰", orange, {94, 296}, 62);
}

const Recipe recipe([](Bakery& out) {
    Atlas& atlas = out.atlas("Popups", "PopupAssetsBase.png");
    atlas.add("Gift_Invite_Base", baseWidth, 315, listBase);
    atlas.add("Login_Benefits_Left", 228, 400, leftBenefits);
    atlas.add("Login_Benefits_Right", 228, 400, rightBenefits);
    atlas.add("Send_Coins_BG", 700, 260, giftOfCoins);
    atlas.button({"Send_Coins_BTN_01", "Send_Coins_BTN_02"}, 260, 72, [](Canvas& c) {
        plate(c, c.body(), {.fill = {0xDDFF9A, 0x8CE03C, 0x4CB422}, .radius = 22, .rim = 4});
    });
    atlas.add("moreFriends", 465, 84, [](Canvas& c) {
        // `labelButton` is given no rectangle, so the button is drawn on a canvas of its own and
        // then set into the wider picture.
        c.draw(render(340, 72, [](Canvas& face) { labelButton(face, "MORE FRIENDS", blue, "👫"); }),
               {62, 10, 340, 72});
    });

    atlas.add("AcceptGift_Coins_Bar", 424, 54, [](Canvas& c) { well(c, c.body().inset(0, 1), pill, 3); });
    atlas.button({"Convert_BTN_01", "Convert_BTN_02"}, 224, 55,
                 [](Canvas& c) { plate(c, c.body(), {.fill = yellow, .radius = pill}); });
    atlas.add("LMC_Coin_Small", 46, 46, [](Canvas& c) { coin(c, c.centre(), 21); });
    atlas.add("LMC_Chips_Small", 42, 42, [](Canvas& c) { chip(c, c.centre(), 19); });
});

} // namespace
