/*
 * Bakes the two pictures of a zombie reel: a full background and one cell of the film that lies
 * over it. The cell has a window and holes cut through it, and the background paints the light
 * that shows there. Both are placed by the constants below, so a change to one picture's geometry
 * has to reach the other. The background is painted from back to front: graveyard, headstone,
 * light box, title.
 */
#include "art/rooms/RoomCard.h"
#include "game/bonus/zombies/ZombieCells.h"
#include "game/layout/RarevuZiraVars.h"

using namespace baker;

namespace {

using Vars = game::RarevuZiraVars;

/// A zombie is one of the room's symbols. It lies in its cell's corner, and the rest of the cell parts it
/// from the next.
constexpr double pitch = Vars::distanceBWreels, zombieSize = 160, gap = pitch - zombieSize;
constexpr Rect film{0, Vars::reelSpriteY, 1280, 210};
// Starts half a gap before the marked zombie, so that the zombie sits in the middle. With a pitch
// of 180, for example, the gap is 20, and cell 3 runs from 530 to 710 around a zombie from 540 to
// 700.
constexpr Rect mark{game::markedCell * pitch - gap / 2, film.y, pitch, film.h};
constexpr Color slime = zombiePalette.light;

void filmFrame(Canvas& c) {
    const Path window = rounded(Rect{0, 0, zombieSize, zombieSize}.inset(2), 20);
    c.fill(c.box(), {0x342840, 0x14101C, 0x241C30});
    // The erasing has to follow the fill it cuts into. The gold rim comes after it, or the half of
    // the rim inside the window would be cut away too.
    c.layer({.erase = true}, [&] {
        c.fill(window, black);
        // Eight holes share the height of 210, so one comes every 26.25 units, the first centred
        // at about 13. They stand in the middle of the gap.
        for (int hole = 0; hole < 8; ++hole)
            c.fill(rounded(around({pitch - gap / 2, (hole + 0.5) * film.h / 8}, 10, 15), 3), black);
    });
    c.stroke(window, goldRim, 3);
    const Rect prize{2, Vars::pointsTxtY - film.y, zombieSize - 4, Vars::pointsTxtHeight};
    plate(c, prize,
          {.fill = Paint{0x6C2CA8, 0x381060}, .radius = pill, .rim = 1.5, .gloss = 0.4, .shadow = 0});
    chip(c, prize.at(0, 0.5).moved(17, 0), 12);
}

// Draws one branch, then two shorter ones from its tip, and stops at a length of 14 or less. A
// step keeps at most 0.78 of the length, so the recursion ends: from 62 it goes 3 to 6 forks deep.
void deadTree(Canvas& c, Point root, double degrees, double length, Chance& chance) {
    const Point fork = root.polar(length, degrees);
    c.stroke(polyline({root, fork}), zombiePalette.dark, length / 4.5);
    if (length > 14)
        for (double side : {-1.0, 1.0})
            deadTree(c, fork, degrees + side * chance.between(14, 42), length * chance.between(0.6, 0.78),
                     chance);
}

void graveyard(Canvas& c) {
    c.fill(c.box(), {0x140A2C, 0x38205C, 0x5C7C34, 0x28381C});
    sparkles(c, {0, 0, 1280, 140}, 26, 7, 0.4, 6);
    roomcard::moon(c, {1090, 84}, 62, slime.lighter(0.6));
    emoji(c, "🦇", {1030, 66}, 74, {.turn = -14});
    emoji(c, "🦇", {1180, 48}, 46, {.turn = 16});
    emoji(c, "🦇", {250, 74}, 56, {.turn = 10});
    emoji(c, "🕸️", {56, 56}, 150, {.alpha = 0.6, .shadow = false});

    roomcard::swell(c, c.box(), 0.74, 1.5, 0.025, {0x2C3C24, 0x141A14});
    // Both trees and the tilt of the far graves draw on this one sequence, so a change to the
    // first tree also alters what comes after it.
    Chance chance(11);
    deadTree(c, {84, 570}, 274, 62, chance);
    deadTree(c, {1226, 560}, 264, 54, chance);
    for (Point grave : {Point{210, 520}, {440, 530}, {840, 560}})
        emoji(c, "🪦", grave, 70, {.turn = chance.between(-12, 12), .tint = Color(0x1C2818, 0.55)});
    // The mist covers the feet of the far graves but not the near hill, which is painted over it.
    c.soft(ellipse({-100, 560, 1480, 60}), slime.alpha(0.2), 30);
    roomcard::swell(c, c.box(), 0.88, 2.5, 0.016, {0x1E2A18, zombiePalette.dark});
    emoji(c, "🪦", {140, 630}, 128, {.turn = -7});
    emoji(c, "🧟", {340, 644}, 160);
    emoji(c, "🧠", {228, 688}, 58);
    emoji(c, "💀", {860, 676}, 60, {.turn = 12});
    emoji(c, "🎃", {1215, 668}, 78);
    vignette(c, c.box(), 0.45);
}

/// The headstone on which the last win and the total are written.
void scoreStone(Canvas& c) {
    const Rect total{Vars::totalWinX, Vars::totalWinY, Vars::totalWinWidth, Vars::totalWinHeight};
    const Rect win{Vars::winPerSpinX, Vars::winPerSpinY, Vars::winPerSpinWidth, Vars::winPerSpinHeight};
    // The stone follows its two fields: it stands 44 beyond the total on either side and 62 above
    // the win, which leaves room for the caption there. Its height stays 400 wherever the fields
    // are.
    plate(c, {total.x - 44, win.y - 62, total.w + 88, 400},
          {.fill = Paint{0x9098A8, 0x4C5264, 0x30343F},
           .radius = 110,
           .rim = 6,
           .rimFill = grey,
           .gloss = 0.3,
           .shadow = 10});
    for (const auto& [field, name] : {std::pair{win, "WIN"}, {total, "TOTAL WIN"}}) {
        well(c, field.inset(-8, 0), 16, 3);
        text(c, name, field.at(0.5, 0).moved(0, -21),
             {.size = 28, .fill = slime, .outline = zombiePalette.dark});
    }
}

/// The light behind the film, brightest in the cell that pays, and the two arrows that point at it.
void lightBox(Canvas& c) {
    const Rect guide = film.inset(0, -8);
    c.soft(guide.inset(-20, -8), black.alpha(0.7), 14);
    c.fill(guide, {0x342840, 0x241C30});
    c.fill(film, {0x6C5890, 0x46385C});
    for (double y : {guide.y - 6, guide.bottom()})
        c.fill(Rect{0, y, film.w, 6}, goldRim);
    c.soft(rounded(mark.inset(-6, -24), 24), slime, 22);
    plate(c, mark.inset(-8, -20), {.fill = green, .radius = 16, .rim = 4, .gloss = 0});
    c.fill(mark.inset(-6, 0), Paint{0xFFFFE8, slime}.radial());
    // The second value leads away from the film: -1 at the top edge, 1 at the bottom. Each tip
    // stands 3 units outside the edge and its base 40 further out, so both arrows point inwards.
    for (const auto& [edge, away] : {std::pair{mark.y, -1.0}, {mark.bottom(), 1.0}}) {
        const Point tip{mark.centre().x, edge + away * 3};
        badge(c, polygon({tip, tip.moved(-32, away * 40), tip.moved(32, away * 40)}),
              {.fill = red, .rim = 5, .shadow = 4});
    }
}

void background(Canvas& c) {
    graveyard(c);
    scoreStone(c);
    lightBox(c);
    text(c, "Rarevu Zira", {mark.centre().x, 52},
         {.size = 86,
          .face = Face::script,
          .fill = Paint{0xF4FFC0, slime, 0x58A818},
          .outline = zombiePalette.dark,
          .glow = slime.alpha(0.5)});
}

const Recipe recipe([](Bakery& out) {
    out.picture("RarevuZira", "Background.jpg", 1280, 720, background);
    // A PNG, because the window and the holes need transparency, which a JPEG can't hold.
    out.picture("RarevuZira", "Icon_Box.png", pitch, film.h, filmFrame);
});

} // namespace
