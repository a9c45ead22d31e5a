// The picker of the buddies' room, and the stars that drift over both.

#include "BlankPortrait.h"
#include "game/layout/FriendsToReelVars.h"
#include "game/layout/VaDizUvozeVars.h"

using namespace baker;

namespace {

using Vars = game::FriendsToReelVars;

// The place comes from the room's layout and is in stage coordinates. The picture itself starts at
// (0, 0), which is why the drawing below has to shift by it.
constexpr Rect popup{game::VaDizUvozeVars::friendSelectionBgX, game::VaDizUvozeVars::friendSelectionBgY, 948,
                     668};

/// Darker than the room, for the sake of the tan lettering.
constexpr Palette plum{"", "", 0x4A1066, 0x220632, 0xFF6CB0, 0x16041F, pink, {}};

// The frame is drawn in the picture's own coordinates, everything else in those of the stage.
// Moving the canvas back by the popup's corner lets the layout's mask numbers be used as they are:
// the heading, at the popup's centre and `popup.y` + 50, lands at (474, 50) in the picture.
void drawPopup(Canvas& c) {
    popupFrame(c, c.box(), 88, plum);
    c.with({.move = {-popup.x, -popup.y}}, [&] {
        const Point heading{popup.centre().x, popup.y + 50};
        title(c, "Friends on the Reels", heading, 52);
        emoji(c, "🎉", heading.moved(-262, 0), 54, {.flip = true});
        emoji(c, "🥳", heading.moved(262, 0), 54);

        const Rect symbols{Vars::mask1RecX, Vars::mask1RecY, Vars::maskRecWidth, Vars::maskRecHeight};
        const Rect friends{Vars::maskRecX - 2, Vars::maskRecY, Vars::maskRecWidth, Vars::maskRecHeight};
        // Each well is grown by 8 at the sides and 4 above and below, so its edge lies around the
        // masked area and not on it.
        for (Rect window : {symbols, friends})
            well(c, window.inset(-8, -4), 12, 2.5);
        sign(c, Sign::left, {popup.centre().x, symbols.centre().y}, 26, cocoa, gold);
    });
}

// Both rims follow the same outline, the narrow one second, so that 8 wide pink shows on either
// side of it.
void drawTabFrame(Canvas& c) {
    rim(c, c.box().inset(1, 0), 14, 8, pink);
    rim(c, c.box().inset(1, 0), 14, 2.5);
    c.stroke(rounded(c.box().inset(9, 8), 7), white, 1.5);
}

void drawInvitation(Canvas& c) {
    machine::blankPortrait(c);
    disc(c, {88, 88}, 19, {.fill = green, .rim = 2});
    sign(c, Sign::plus, {88, 88}, 20);
}

/// Lamps that chase each other around a symbol's edge.
void drawSelection(Canvas& c, double t) {
    // The inset of 8 leaves room within the picture for the glow and for half the width of the
    // line.
    const Rect edge = c.box().inset(8);
    c.layer({.glow = 5}, [&] { c.stroke(rounded(edge, 16), gold, 9); });
    constexpr int perSide = 5;
    // A lamp is placed on the top edge and then turned about the centre by a quarter for each
    // side. Lamp 7 has side 1 and place 2, so it sits at 2.5 / 5, the middle of its side. This
    // works only while the picture is square; on an oblong one the turned lamps would miss the
    // edge.
    for (int lamp = 0; lamp < 4 * perSide; ++lamp) {
        const int side = lamp / perSide;
        const Point place{lerp(edge.x, edge.right(), (lamp % perSide + 0.5) / perSide), edge.y};
        // The brightness repeats every five lamps, so four bright spots run round the frame and
        // meet without a seam. At t = 0 lamp 0 is fully lit and lamp 1 at about 0.65; at t = 0.2
        // lamp 1 is the bright one. A whole step of t brings back the first picture, which lets
        // the frames loop. The 1.0 keeps the division from being cut to whole numbers.
        const double lit = 0.5 + 0.5 * std::cos(2 * pi * (t - 1.0 * lamp / perSide));
        c.with({.about = c.centre(), .turn = 90.0 * side}, [&] { bulb(c, place, 4.5, lit, 0xFF4CA0); });
    }
}

/// The emitter stands at (230, 100), and the spread takes in the stage from there.
constexpr Particles driftingStars{.count = 90,
                                  .life = {5, 1.5},
                                  .spread = {1050, 360},
                                  .angle = {90, 25},
                                  .speed = {46, 20},
                                  .startSize = {4, 2},
                                  .endSize = {44, 14},
                                  .endTurn = {0, 200},
                                  .startColor = 0xFFD0E0,
                                  .startColorVariance = {0, 0.2, 0.3, 0},
                                  .endColor = {0xFFD95A, 0}};

const Recipe recipe([](Bakery& out) {
    Atlas& atlas = out.atlas("VaDizUvoze", "ZuVirSpriteSheet.png");
    // The size is taken from `popup`, the same rectangle that `drawPopup` shifts by, so picture
    // and contents change together.
    atlas.add("Room_04_PopUp_BG", popup.w, popup.h, drawPopup);
    atlas.button({"BTN_Done_Buddy_01", "BTN_Done_Buddy_02"}, 232, 74,
                 [](Canvas& c) { labelButton(c, "DONE"); });
    atlas.button({"Frame_Friends_FB", "Frame_Friends_FB_02"}, 126, 122, drawTabFrame);
    atlas.add("Add_Friends_FB", 116, 116, drawInvitation);
    atlas.add("Symbol_Card", 128, 240, [](Canvas& c) {
        plate(c, c.box(),
              {.fill = {0x5A1C7C, 0x34104C},
               .radius = 18,
               .rim = 1.5,
               .rimFill = 0x8A4CB0,
               .gloss = 0,
               .shadow = 0});
    });
    atlas.frames("Frame_Select_", {.count = 12}, 140, 140, drawSelection);

    // The picker takes its "_hd" stars on the stage where the room takes its plain ones.
    out.particles("Embedded/VaDizUvoze_buddy.pex", driftingStars);
    out.particles("Embedded/VaDizUvoze_buddy_hd.pex", driftingStars.scaled(2));
    // Within each pair the "_hd" file is twice the plain one. All four derive from
    // `driftingStars`, so a change there reaches the room and the picker alike.
    out.particles("Embedded/FriendsToReelPicker_buddy.pex", driftingStars.scaled(0.5));
    out.particles("Embedded/FriendsToReelPicker_buddy_hd.pex", driftingStars);
});

} // namespace
