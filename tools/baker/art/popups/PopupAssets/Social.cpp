/*
 * Bakes the tabs, search field, gift rows and friend tiles into the PopupAssets.png atlas. Rims,
 * name strip and level pill are placed by the game's layout values, so they surround what the game
 * lays over them. A change in those headers therefore moves the drawing too, and the pictures must
 * be baked again to match.
 */
#include "art/lobby/Silhouette.h"
#include "game/layout/FriendsPopupVars.h"
#include "game/layout/GiftPopupVars.h"
#include "kit/Kit.h"

using namespace baker;

namespace {

using Gifts = game::GiftPopupVars;
using Friends = game::FriendsPopupVars;

// Each side is used twice, for the rim drawn into the row or tile and for the unknown player's
// picture, so the two keep fitting.
constexpr double senderSide = 86, friendSide = 95;

/// The light ground of a row with black lettering. The margin at its sides keeps it inside the list's window.
void giftBar(Canvas& c) {
    plate(c, {8, 6, c.width() - 16.0, c.height() - 10.0}, {.fill = cream, .rim = 2.5, .gloss = 0.8});
}

/// The rim in which a square picture lies.
void pictureRim(Canvas& c, Rect picture) {
    // The negative inset grows the square: a picture of 86 gets a gold ground of 93, of which 3.5
    // shows on each side once the picture lies on it.
    c.layer({.shadow = 2}, [&] { c.fill(rounded(picture.inset(-3.5), 6), goldRim); });
}

void acceptBar(Canvas& c) {
    plate(c, {8, 3, c.width() - 9.0, 106}, {.fill = cream, .rim = 2.5, .gloss = 0.8, .shadow = 1});
    // The layout's picture offset includes the row's own `tabOffsetY`, which is taken off to get a
    // place within this bar.
    pictureRim(c, {Gifts::friendsPicAcceptOffsetX, Gifts::friendsPicAcceptOffsetY - Gifts::tabOffsetY,
                   senderSide, senderSide});
}

void friendTile(Canvas& c) {
    const Rect body{1, 18, c.width() - 2.0, c.height() - 22.0};
    const Rect picture{Friends::friendsPicOffsetX, Friends::friendsPicOffsetY - Friends::tabOffsetY,
                       friendSide, friendSide};
    plate(c, body, {.fill = blue, .radius = 18, .gloss = 0.5});
    // The corner of 15 is the plate's 18 less the inset of 3, so the clip runs parallel to the
    // edge and keeps rays and name strip off the rim.
    c.clip(rounded(body.inset(3), 15), [&] {
        rays(c, picture.centre(), 130, white.alpha(0.22));
        c.fill(Rect{0, Friends::FriendsNameOffsetY - 4, body.right(), 50}, {0x0F2470, 0x0B1548});
    });
    pictureRim(c, picture);
    // The centre of the game's level text. The pill reaches from 38 left of it to 46 right, and
    // the star at -36 sits on the pill's left end.
    const Point level{Friends::levelNoTxtX + Friends::levelNoTxtWidth / 2,
                      Friends::levelNoTxtY + Friends::levelNoTxtHeight / 2};
    plate(c, around(level.moved(4, 0), 84, 36), {.fill = purple, .radius = pill, .rim = 2.5, .gloss = 0.5});
    star(c, level.moved(-36, 1), 21);
}

void searchBar(Canvas& c) {
    const Rect bar{1, 6, c.width() - 2.0, 46};
    plate(c, bar, {.fill = {0xDCE6F6, 0xFFFFFF, 0xFFFFFF}, .radius = pill, .gloss = 0});
    emoji(c, "🔍", {bar.right() - 28, bar.centre().y}, 28);
}

/// A tab stands on the list base, so its foot is cut off.
void tab(Canvas& c, const Plate& style) {
    // At a height of 56 the plate ends at 81, so its lower corners and rim fall outside the
    // picture.
    plate(c, {2, 1, c.width() - 4.0, c.height() + 24.0}, style);
}

const Recipe recipe([](Bakery& out) {
    Atlas& atlas = out.atlas("Popups", "PopupAssets.png");
    atlas.add("navTabWide_1", 210, 56, [](Canvas& c) { tab(c, {.fill = navy, .gloss = 0.35}); });
    atlas.add("navTabWide_2", 210, 56, [](Canvas& c) {
        tab(c, {.fill = {0xF2F9FF, 0xC2DDF4, 0x8FB4DA}, .rimFill = silver});
    });
    atlas.add("Search", 436, 58, searchBar);
    atlas.button({"wideGreenBtn_1", "wideGreenBtn_2"}, 236, 54,
                 [](Canvas& c) { plate(c, c.body(), {.fill = green, .gloss = 0.7}); });

    atlas.add("GiftBar", 465, 97, giftBar);
    atlas.add("LMC_Coin", 84, 86, [](Canvas& c) { c.layer({.shadow = 2}, [&] { coin(c, {43, 43}, 33); }); });
    atlas.add("AcceptGift_Bar", 921, 112, acceptBar);
    atlas.add("AcceptGift_Frame", senderSide, senderSide, unknownPlayer);
    atlas.add("accept", 100, 30, [](Canvas& c) {
        plate(c, {1, 0, 98, 27}, {.fill = blue, .radius = pill, .rim = 1.5, .gloss = 0.5, .shadow = 1});
        caption(c, "Accept", {50, 13}, 20);
    });
    atlas.add("ignore", 46, 46, closeButton);

    atlas.button({"Box_Friends", "Box_Friends_Pressed"}, Friends::FriendsNameWidth, 210, friendTile);
    atlas.add("addFriendsBox", friendSide, friendSide, unknownPlayer);
});

} // namespace
