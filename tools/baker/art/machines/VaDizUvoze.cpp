// The friends' party. Each symbol is a frame with a window, through which a friend's picture shows.

#include "BlankPortrait.h"
#include "Cabinet.h"
#include "Materials.h"
#include "Symbols.h"

using namespace baker;
using namespace baker::machine;

namespace {

/// The reels, the picker and the pay table each lay the picture a little differently: a symbol's window is
/// what all of them fill, and its edge hides what any of them covers.
constexpr double photoSize = 118;

// `radius` rounds the outer edge only. The window's corners are fixed in `pictureFrame`.
struct Frame {
    Rect edge, window;
    double radius;
};

// The window is 160 - 2 * 27 = 106 wide, 12 less than `photoSize`, so a centred picture has 6
// hidden behind the frame on each side. Widening a window uses up that margin.
constexpr Frame plainFrame{tile.inset(-2), cell.inset(27), 22};
/// The pay table enlarges the jackpot symbol, but not the offset of its picture.
constexpr Frame jackpotFrame{tile.inset(-2), cell.inset(31), 9};
/// The pay table stands the bonus symbol and the scatter shoulder to shoulder.
constexpr Frame uprightFrame{{17, 9, 126, 142}, plainFrame.window, 14};

// Strings are drawn in a loop of their own before the balloons, so that no string crosses a
// balloon. `firstHue` is advanced by 75 before each use: starting from 110, the balloons get 185,
// 260, 335 and 410.
void balloons(Canvas& c, Point knot, int firstHue) {
    const Point places[] = {{-22, -190}, {24, -214}, {18, -142}, {-20, -112}};
    for (Point place : places)
        c.stroke(polyline({knot, knot.moved(place.x, place.y)}), white.alpha(0.7), 1.2);
    for (Point place : places) {
        const Point centre = knot.moved(place.x, place.y);
        badge(c, ellipse(around(centre, 50, 62)),
              {.fill = shaded(hue(firstHue += 75)), .rim = 0, .gloss = 0});
        c.soft(ellipse(around(centre.moved(-9, -14), 11, 17)), white.alpha(0.8), 2);
    }
}

// The floor goes over the backdrop, and the presents go on last. Gift and cake stand over the
// points where the balloon strings meet, and so hide the knots.
void danceFloor(Canvas& c) {
    backdrop(c, stage, partyPalette, 6);
    const Rect floor{0, 520, stage.w, 200};
    // 26 columns of 50 and 6 rows of 34 make 1300 by 204, a little more than the floor, so no bare
    // strip is left. One row down shifts the hue as much as two columns across, so the colours run
    // in slanting lines.
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 26; ++column)
            c.fill(Rect{column * 50, floor.y + row * 34, 50, 34}.inset(1),
                   shaded(hue((row * 2 + column) * 55)));
    // A dark veil over the finished tiles, strong at the far edge and weak in front, gives the
    // floor its depth.
    c.fill(floor, {partyPalette.dark.alpha(0.6), partyPalette.dark.alpha(0.1)});
    confetti(c, {0, 70, stage.w, 450}, 260, 3);
    c.stroke(polyline({{1230, 70}, {1230, 130}}), silver, 2);
    rays(c, {1230, 156}, 130, white.alpha(0.6), 12);
    emoji(c, "🪩", {1230, 156}, 80);
    balloons(c, {50, 520}, 330);
    balloons(c, {1230, 520}, 110);
    emoji(c, "🎁", {50, 542}, 76);
    emoji(c, "🎂", {1230, 536}, 76);
}

void candyStripes(Canvas& c, Rect area) {
    c.fill(area, {0x5AD8E8, 0x1C8CC8});
    stripes(c, area, 18, 0.7, white.alpha(0.22));
}

void wrappingPaper(Canvas& c, Rect area) {
    c.fill(area, {0x6A1680, 0x2A0838});
    // Both radii are 4, so the dots don't grow down the area. Rows are 18 apart and every other
    // one is shifted by 18.
    halftone(c, area, 36, 4, 4, Color(0xFF8CD0, 0.16));
}

// The window is a real hole, cut by an erasing layer. The empty layer around it keeps the erasing
// to the plate; without it, the cut would go through whatever the canvas already holds. The white
// line comes after the cut and covers its edge.
void pictureFrame(Canvas& c, const Frame& frame, const Paint& fill, const Paint& trim) {
    c.layer({}, [&] {
        plate(c, frame.edge, {.fill = fill, .radius = frame.radius, .rim = 3, .rimFill = trim, .gloss = 0.5});
        c.layer({.erase = true}, [&] { c.fill(rounded(frame.window, 12), black); });
    });
    c.stroke(rounded(frame.window, 12), white, 2.5);
}

Drawing keepsake(std::string_view picture, Color color) {
    return [=](Canvas& c) {
        pictureFrame(c, plainFrame, shaded(color), color.darker(0.45));
        // At 66 large the picture reaches from (86, 84) to (152, 150), so it covers the window's
        // lower right corner, which ends at (133, 133), and leaves most of the friend's picture
        // free.
        emoji(c, picture, {119, 117}, 66, {.outline = white});
    };
}

Drawing labelled(std::string_view picture, std::string_view word, const Paint& fill) {
    return [=](Canvas& c) {
        pictureFrame(c, uprightFrame, fill, goldRim);
        emoji(c, picture, {39, 31}, 44, {.outline = white});
        // The name plate is as wide as the frame and ends with it at y 151. It starts at 114, so
        // it covers the lowest 19 of the window, which goes down to 133.
        plate(c, {17, 114, 126, 37}, {.fill = fill, .radius = 14});
        title(c, word, {middle.x, 131}, 32, 114, Face::block);
    };
}

void addSymbols(Atlas& atlas) {
    addSymbol(atlas, "Crown", [](Canvas& c) {
        pictureFrame(c, jackpotFrame, gold, cocoa);
        emoji(c, "👑", {121, 35}, 56, {.turn = 20, .outline = white});
        jackpotTag(c);
    });
    addSymbol(atlas, "Cake", keepsake("🎂", 0xFF6CB8));
    addSymbol(atlas, "Gift", keepsake("🎁", 0x2CB43C));
    addSymbol(atlas, "Guitar", keepsake("🎸", 0x34344C));
    addSymbol(atlas, "Cocktail", keepsake("🍹", 0x14C4BC));
    addSymbol(atlas, "Microphone", keepsake("🎤", 0xB49CF0));
    addSymbol(atlas, "Pizza", keepsake("🍕", 0xFF8A1E));
    addSymbol(atlas, "Balloon", keepsake("🎈", 0xB8E02C));
    addSymbol(atlas, "Popper", keepsake("🎉", 0x9A6034));
    addSymbol(atlas, "Bonus", labelled("🍭", "BONUS", red));
    addSymbol(atlas, "diamond", labelled("💎", "FREE", blue));
    addSymbol(atlas, "Wild", labelled("🥳", "WILD", purple));
    // These pictures are `photoSize` square, larger than any of the windows, unlike the symbols,
    // which fill a whole cell.
    atlas.add("friendPic", photoSize, photoSize, blankPortrait);
    // The room paints the friends' pictures over these.
    for (int position = 0; position < 12; ++position)
        atlas.add("friendSpare_" + std::to_string(position), photoSize, photoSize, blankPortrait);
}

void addButtons(Atlas& atlas) {
    using namespace controls;
    atlas.button({"Add_BTN_01_Buddies", "Add_BTN_02_Buddies"}, stepper.w, stepper.h,
                 stepButton(Sign::plus, pink));
    atlas.button({"Less_BTN_01_Buddies", "Less_BTN_02_Buddies"}, stepper.w, stepper.h,
                 stepButton(Sign::minus, pink));
    atlas.button({"PayTable_BTN_01_Buddies", "PayTable_BTN_02_Buddies"}, payTable.w, payTable.h,
                 payTableButton(pink));
    atlas.button({"Edit_01_Buddies", "Edit_02_Buddies"}, 88, 92, [](Canvas& c) {
        labelButton(c, "", blue);
        emoji(c, "👥", {44, 33}, 44, {.tint = white});
        text(c, "EDIT", {44, 66}, {.size = 26});
    });
}

} // namespace

const Recipe recipe([](Bakery& out) {
    // The stud's hue comes from its height, so the lamps change colour down the cabinet: at y 100
    // the hue is 130.
    const Look look{.room = "VaDizUvoze",
                    .scene = danceFloor,
                    .material = candyStripes,
                    .bar = wrappingPaper,
                    .reel = [](Canvas& c, Rect face) { c.fill(face, 0xFFF4FA); },
                    .reelShade = 0xC05AA8,
                    .stud = [](Canvas& c, Point at) { bulb(c, at, 7, 1, hue(at.y * 1.3)); }};
    // This room has no reel base, so its reels are painted into the background.
    Look withReels = look;
    // Only the copy gets the new scene. It calls the scene of `look`, which must stay unchanged:
    // if it called its own, it would never return. Both lambdas hold references to `look`, so they
    // can be used only while this function runs.
    withReels.scene = [&](Canvas& c) {
        look.scene(c);
        drawReels(c, look);
    };
    bakeBackground(out, withReels);
    out.picture(look.room, "Reelframebase.png", stage.w, stage.h, [&](Canvas& c) { drawFrame(c, look); });
    // The atlas comes from this call, so symbols and buttons can only be added after it.
    Atlas& atlas = bakeReelElements(out, look);
    addSymbols(atlas);
    addButtons(atlas);
});
