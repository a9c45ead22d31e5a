/*
 * Draws a pinball bonus game: the comic city behind it, the bowls with their monsters, the
 * bumpers, the ball and the pump that launches it, plus a puff of air. Ball paths and layout
 * values fix where things go, so the painted lane, rail and drain follow the ball's route. The
 * pump is split into a back and a front half of equal size, so that a ball shown between them
 * seems to be inside it. The recipe walks the list of pits and gives each a monster and a bowl in
 * the same outcome's colour.
 */
#include "art/bonus/Multiplier.h"
#include "art/rooms/RoomCard.h"
#include "game/bonus/pinball/PinballPits.h"
#include "game/layout/PinballPaths.h"
#include "game/layout/VozizEdiriveVars.h"

#include <cmath>

using namespace baker;

namespace {

using Vars = game::VozizEdirive2Vars;
using PumpVars = game::VozizEdiriveVars;

// The paths turn where a ball of this size meets pieces of these sizes.
constexpr double ballSize = 48, mushroomSize = 68, wheelSize = 128, fanSize = 136;

// Dark at both ends with the light near one side, so a flat bar looks round. A pipe that stands
// upright needs across(), which turns the shading to run from side to side.
constexpr Paint steel{0x5C6880, 0xF4F8FF, 0xA8B4CC, 0x4A546C};
constexpr Paint lacquer{0x9C0C18, 0xFF7A60, 0xE0262F, 0x7C0814};

/// The middle of the ball as it leaves the nozzle, and as it rolls into the intake.
constexpr double nozzleX = game::PinballPaths::launch.x + ballSize / 2;
// The positions are the ball's top left corner, hence the half ball added here and above. The
// intake's line then lies 2 above the ball's middle.
constexpr double intakeY = Vars::ballsImageY + ballSize / 2 - 2;

void halftone(Canvas& c) {
    // All dots go into one path, so the translucent colour is applied in a single fill.
    Path dots;
    // Odd rows shift by 10, half a column. The radius falls by 0.2 a row, from 5.2 to 0.2 in row
    // 25; one more row would bring it to 0. The 65 columns reach x = 1280, the full width.
    for (int row = 0; row < 26; ++row)
        for (int column = 0; column < 65; ++column)
            dots.add(circle({column * 20.0 + row % 2 * 10, row * 18.0}, 5.2 - row * 0.2));
    c.fill(dots, Color(0x6A5CFF, 0.16));
}

void city(Canvas& c, double level, Color wall, double light, unsigned seed) {
    // The caller's seed fixes the skyline, so each layer keeps its own houses and lit windows.
    Chance chance(seed);
    for (double x = -20; x < c.width();) {
        // Braces evaluate their values from left to right, so the height is always drawn before
        // the width and the seed keeps its meaning. A house is at least 60 wide, so the outer loop
        // always moves on.
        const Rect house{x, level + chance.between(-50, 50), chance.between(60, 104), 400};
        c.fill(house, {wall, wall.darker(0.6)});
        for (double top = house.y + 14; top < c.height(); top += 26)
            for (double left = x + 11; left < house.right() - 16; left += 19)
                if (chance.below(3) == 0)
                    c.fill(Rect{left, top, 8, 12}, sunlight.alpha(light));
        // Overlaps the next house by 1, so no sky shows through between two walls.
        x = house.right() - 1;
    }
}

void shout(Canvas& c, std::string_view word, Point at, double turn) {
    c.with({.about = at, .turn = turn}, [&] {
        // Scaled about its own centre, which stays under the word: a radius of 46 becomes about 62
        // across and 41 down.
        badge(c, starShape(at, 46, 11, 0.7).scaled(1.35, 0.9, at),
              {.fill = yellow, .rimFill = cocoa, .gloss = 0});
        text(c, word, at, {.size = 27, .fill = red, .outline = cocoa});
    });
}

/// The floor, with the hole through which a lost ball drops and the rail on which the others wait.
void floorAndRail(Canvas& c) {
    constexpr double top = 644;
    const double drain = game::PinballPaths::arr7.back().x + ballSize;
    // Comes before the slabs, which cover its sides and leave the light in the gap.
    glow(c, {drain, 730}, 130, Color(0xFF3A20, 0.9));
    // The slabs stop 70 short of the drain on either side, a gap of 140. The first starts at -30,
    // so its width adds 30 to end at the right place.
    for (Rect slab : {Rect{-30, top, drain - 70 + 30, 120}, Rect{drain + 70, top, 700, 120}})
        plate(
            c, slab,
            {.fill = Paint{0x5A1418, comicPalette.dark}, .radius = 20, .rim = 4, .gloss = 0.3, .shadow = 6});
    emoji(c, "🦸", {50, 682}, 62);
    // Uses the intake's line, so the rail and the pump's pipe meet at the same height.
    well(c, {Vars::ballsImageX - 14, intakeY - 29, 320, 60}, 30, 3);
}

void field(Canvas& c) {
    c.fill(c.box(), {0x120C48, 0x3A1678, 0xA02C70, 0xFF8A30});
    rays(c, {577, 640}, 900, Color(0xFFD080, 0.22), 20);
    halftone(c);
    city(c, 500, 0x4A1860, 0.2, 3);
    city(c, 590, 0x24103C, 0.42, 8);
    vignette(c, c.box(), 0.45);

    // These pads follow the vignette, which would otherwise dull those near the edges.
    for (const game::Spot& place : Vars::mushrooms) {
        const Point centre = Rect{place.x, place.y, mushroomSize, mushroomSize}.centre();
        glow(c, centre, 68, Color(0x58E0FF, 0.55));
        // The radius of 40 exceeds half a mushroom, 34, so the pad shows as a border around it.
        disc(c, centre, 40, {.fill = Paint{0x2F8CE8, 0x141C60}.radial(), .gloss = 0, .shadow = 0});
    }

    title(c, "Vur Avez", {388, 92}, 66, 250);
    title(c, "- Azo -", {388, 156}, 52, 200);
    emoji(c, "🦸", {135, 355}, 124, {.turn = -8});
    shout(c, "POW!", {244, 330}, 10);
    emoji(c, "🦹", {1090, 350}, 124, {.turn = 8});
    shout(c, "ZAP!", {968, 340}, -10);

    // Centred on the nozzle, so the ball flies up the middle of the lane.
    const Rect lane{nozzleX - 40, -40, 80, 540};
    c.fill(lane, Paint{Color(0x7CD2FF, 0.3), Color(0x7CD2FF, 0.05), Color(0x7CD2FF, 0.3)}.across());
    // Chevrons climb from y = 400 to 120 while their opacity falls from 0.9 to 0.25.
    for (int step = 0; step < 6; ++step) {
        const Point tip{nozzleX, 400.0 - step * 56};
        c.stroke(polyline({tip.moved(-18, 18), tip, tip.moved(18, 18)}), sunlight.alpha(0.9 - step * 0.13),
                 8);
    }
    floorAndRail(c);
}

/// White, for the game to tint, but for the dark plate behind the prize.
void pitGlow(Canvas& c) {
    // Only the first pit is measured. The picture suits another pit as long as its prize text has
    // the same offset from its glow.
    const Vars::Pit& pit = Vars::pits[0];
    // The prize text's box in this picture's coordinates, then 17 wider at each side and 4 lower
    // at top and bottom.
    const Rect prize = Rect{pit.rewardTxt.x - pit.glow.x, pit.rewardTxt.y - pit.glow.y, Vars::reward1TxtWidth,
                            Vars::reward1TxtHeight}
                           .inset(-17, 4);
    c.soft(rounded(prize.inset(-6, -3), 24), white, 10);
    // A beam that widens from the plate towards the bottom. The plate is drawn after it and covers
    // its upper edge.
    c.fill(polygon({prize.at(0.08, 0.8), prize.at(0.92, 0.8), {c.width() - 6.0, 100}, {6, 100}}),
           {white.alpha(0.75), white.alpha(0.2)});
    plate(c, prize, {.fill = Paint{0x707070, 0x282828}, .rimFill = white, .gloss = 0.4, .shadow = 0});
}

/// A bowl in the outcome's colour. The ball comes to rest in its mouth.
void fence(Canvas& c, game::MiniGameOutcome outcome) {
    const Color color = game::tierOf(outcome).color;
    const Rect mouth{6, 4, c.width() - 12.0, 46};
    const double bottom = c.height() - 7.0;
    // The bowl's sides start at half the mouth's height, and the straight edge between them is
    // hidden by the ellipse drawn next.
    badge(c,
          Path()
              .move(mouth.at(0, 0.5))
              .curve({mouth.x, bottom - 14}, {mouth.x + 36, bottom}, {mouth.centre().x, bottom})
              .curve({mouth.right() - 36, bottom}, {mouth.right(), bottom - 14}, mouth.at(1, 0.5))
              .close(),
          {.fill = shaded(color), .gloss = 0.4, .shadow = 4});
    c.fill(ellipse(mouth), {black, color.darker(0.5)});
    c.stroke(ellipse(mouth), goldRim, 6);
    text(c, multiplierText(outcome), {mouth.centre().x, 67}, {.size = 27, .outline = color.darker(0.72)});
}

/// `kind` picks the horns and the number of eyes.
void monster(Canvas& c, Color color, int kind) {
    const Rect body{4, 10, 40, 40};
    const Color dark = color.darker(0.7);
    // Horns and feelers come before the body, which covers their roots.
    for (double side : {-1.0, 1.0}) {
        const Point root = body.at(0.5 + side * 0.27, 0.2);
        // Even kinds get horns and odd ones feelers. Together with the eyes this gives six looks
        // before they repeat: kind 0 has horns and one eye, kind 5 feelers and three eyes.
        if (kind % 2 == 0) {
            badge(c, polygon({root.moved(-5, 2), root.moved(side * 8, -16), root.moved(5, 2)}),
                  {.fill = cream, .rim = 1.5, .rimFill = dark, .shadow = 0});
        } else {
            c.stroke(polyline({root, root.moved(side * 5, -13)}), color.lighter(0.4), 2.5);
            c.fill(circle(root.moved(side * 5, -13), 4), yellow);
        }
    }
    plate(c, body,
          {.fill = shaded(color.lighter(0.15)), .radius = 17, .rim = 2, .rimFill = dark, .gloss = 0.5});
    const int eyes = 1 + kind % 3;
    // More eyes are smaller ones: radii of 9.1, 7.2 and 5.3 make rows of 18.2, 28.8 and 31.8, all
    // narrower than the body's 40.
    const double eyeRadius = 11.0 - 1.9 * eyes;
    for (int index = 0; index < eyes; ++index) {
        // Spreads the eyes evenly about the middle, each touching the next. Two eyes land at -7.2
        // and 7.2; the 2.0 matters, as whole-number division would put them at 0 and 14.4.
        const Point eye = body.at(0.5, 0.38).moved((index - (eyes - 1) / 2.0) * 2 * eyeRadius, 0);
        disc(c, eye, eyeRadius, {.fill = white, .rim = 1, .rimFill = dark, .gloss = 0, .shadow = 0});
        c.fill(circle(eye.moved(0.5, 1), eyeRadius * 0.45), ink);
    }
    const Point lips = body.at(0.5, 0.66);
    // With y pointing down, 0 to 180 degrees is the lower half, which makes a grin.
    c.fill(wedge(lips, 0, 11, 0, 180).scaled(1, 0.85, lips), Color(0x4A0818));
    for (double x : {-5.0, 5.0})
        c.fill(polygon({lips.moved(x - 3, 0), lips.moved(x, 6), lips.moved(x + 3, 0)}), white);
}

/// Squashes and lights up as `t` grows.
void mushroom(Canvas& c, double t) {
    // Squashing about a point near the foot brings the cap down and hardly moves the stem. At t =
    // 1 the cap's sides, 30 from the middle, reach 32.4, still within the picture's 34.
    c.with({.about = {34, 50}, .scaleX = 1 + 0.08 * t, .scaleY = 1 - 0.24 * t}, [&] {
        plate(c, {20, 34, 28, 30}, {.fill = cream, .radius = 11, .rim = 2, .rimFill = cocoa, .gloss = 0});
        for (double x : {29.0, 39.0})
            c.fill(ellipse(around({x, 53}, 4, 8 - 5 * t)), cocoa);
        // The control points at -7 lie above the picture, but the curve itself peaks at 3.5.
        const Path cap =
            Path().move({4, 35}).curve({4, -7}, {64, -7}, {64, 35}).curve({64, 49}, {4, 49}, {4, 35}).close();
        badge(c, cap, {.fill = shaded(Color(0xE5302A).mixed(0xFFC828, t)), .rim = 2.5, .rimFill = cocoa});
        for (Rect dot :
             {Rect{26, 10, 16, 13}, Rect{10, 24, 12, 12}, Rect{46, 24, 12, 12}, Rect{29, 31, 10, 8}})
            c.fill(ellipse(dot), snow);
    });
}

void ball(Canvas& c) {
    // The 2 left free at the edge make room for the rim.
    disc(c, c.centre(), ballSize / 2 - 2,
         {.fill = Paint{0xFFFFFF, 0xC8ECFF, 0x4C8CD8}, .rim = 1.5, .rimFill = ink});
    star(c, c.centre(), 13, 0xE5302A);
}

void cog(Canvas& c) {
    badge(c, starShape(c.centre(), wheelSize / 2 - 3, 14, 0.82),
          {.fill = Color(0xF2B830), .rimFill = cocoa, .gloss = 0, .shadow = 0});
    // Eight wedges alternate red and cream. The count has to be even, or two of one colour would
    // meet at the start.
    for (int degrees = 0; degrees < 360; degrees += 45)
        c.fill(wedge(c.centre(), 0, 42, degrees, degrees + 45), Color(degrees % 90 ? 0xFFF6E0 : 0xE5302A));
    c.stroke(circle(c.centre(), 42), cocoa, 3);
    disc(c, c.centre(), 14, {.fill = silver});
}

/// Both halves of the pump are drawn in the stage's coordinates.
Drawing onPump(void (*half)(Canvas&)) {
    // Moves the stage point (pipeX, pipeY) to the picture's corner. `half` is captured by value,
    // so the returned drawing stays valid after this call ends.
    return [half](Canvas& c) { c.with({.move = {-Vars::pipeX, -Vars::pipeY}}, [&] { half(c); }); };
}

/// The air tank, and the dark throats of the intake and the nozzle.
void pumpBack(Canvas& c) {
    // The hose is stroked twice, 13 wide in dark and 7 in light, which leaves an edge of 3 on each
    // side. The tank comes next and hides its lower end.
    c.stroke(Path().move({1116, 560}).curve({1116, 505}, {1160, 530}, {1210, 530}), Color(0x2C3450), 13);
    c.stroke(Path().move({1116, 560}).curve({1116, 505}, {1160, 530}, {1210, 530}), Color(0xA8B4CC), 7);
    plate(c, {1084, 548, 64, 130},
          {.fill = Paint{0x1C5CD0, 0x7CD2FF, 0x1C4CB0}.across(), .radius = 26, .gloss = 0});
    const Point gauge{1114, 590};
    disc(c, gauge, 21, {.fill = cream, .rim = 4});
    c.stroke(Path().arc(gauge, 12, 290, 360), red, 4);
    // At 305 degrees the needle stands inside the red arc, which runs from 290 to 360.
    c.stroke(polyline({gauge, gauge.polar(13, 305)}), ink, 3);
    c.fill(ellipse(around({Vars::pipeX + 9, intakeY}, 16, 64)), ink);
    c.fill(ellipse(around({nozzleX, Vars::pipeY + 10}, 76, 18)), ink);
}

/// Hides the ball both where it rests and where its flight begins.
void pumpFront(Canvas& c) {
    // The hub of the fan, found from the fan's corner and size so that the housing below stays
    // centred on it.
    const Point axle{PumpVars::fanX + fanSize / 2, PumpVars::fanY + fanSize / 2};
    c.fill(Rect{Vars::pipeX + 12, intakeY - 29, 150, 58}, lacquer);
    plate(c, {Vars::pipeX + 8, intakeY - 34, 18, 68}, {.fill = gold, .radius = 6, .rim = 0});
    emoji(c, "⚡", {1092, intakeY}, 40);
    // At 64 wide the nozzle hides the whole ball of 48. It repeats the intake's paint, turned to
    // suit an upright pipe.
    c.fill(Rect{nozzleX - 32, Vars::pipeY + 14, 64, 160}, lacquer.across());
    plate(c, {nozzleX - 40, Vars::pipeY + 9, 80, 22}, {.fill = gold, .radius = 7, .rim = 0});
    plate(c, {nozzleX - 36, 522, 72, 16}, {.fill = steel.across(), .radius = 5, .rim = 0, .gloss = 0});
    // Drawn last, as it covers the place where the two pipes meet. It reaches 6 beyond the fan's
    // blades.
    disc(c, axle, fanSize / 2 + 6, {.fill = night, .rim = 6, .gloss = 0});
}

void fan(Canvas& c) {
    const Point axle = c.centre();
    // Twelve blades in two alternating colours. The outer edge runs from 4 to 24 degrees past the
    // inner point, so each blade leans and leaves a gap of 10 before the next.
    for (int degrees = 0; degrees < 360; degrees += 30)
        c.fill(polygon({axle.polar(30, degrees), axle.polar(fanSize / 2 - 1, degrees + 4),
                        axle.polar(fanSize / 2 - 1, degrees + 24)}),
               Color(degrees % 60 ? 0xE4ECFA : 0x58B8FF));
}

void startButton(Canvas& c) {
    // Measured from the canvas, so the button follows the size the recipe works out.
    disc(c, c.centre(), c.width() / 2 - 4, {.fill = green, .rim = 4});
    text(c, "START", c.centre(), {.size = 30, .outline = 0x0C3A0C, .width = c.width() - 22.0});
}

// The angle of 215 lies between left, 180, and up, 270, and the variance of 45 spreads the puff
// from 170 to 260. At 300 for half a second a particle travels about 150.
constexpr Particles blow{.count = 40,
                         .life = {0.5, 0.15},
                         .spread = {4, 20},
                         .angle = {215, 45},
                         .speed = {300, 140},
                         .startSize = {46, 16},
                         .endSize = {18, 8},
                         .endTurn = {0, 160},
                         .startColor = Color(0xA8DCFF, 0.8),
                         .endColor = Color(0x58B8FF, 0)};

const Recipe recipe([](Bakery& out) {
    out.picture("VozizEdirive2", "Torque_BG.jpg", 1280, 720, field);
    out.particles("Embedded/blow1.pex", blow);
    out.particles("Embedded/blow_hd.pex", blow.scaled(2));

    Atlas& atlas = out.atlas("VozizEdirive2", "VozizEdirive.png");
    // Counts the monsters as they are drawn, so their looks follow the order of the pits. The
    // drawings hold it by reference, which relies on add() running each of them once, in order,
    // before this recipe returns.
    int kind = 0;
    for (const game::PinballPit& pit : game::pinballPits) {
        atlas.add(std::string(pit.monster), 48, 52,
                  [&](Canvas& c) { monster(c, game::tierOf(pit.outcome).color, kind++); });
        atlas.add(std::string(pit.fence), 168, 92, [&](Canvas& c) { fence(c, pit.outcome); });
    }
    atlas.add("Torque_Glow", 158, 102, pitGlow);
    atlas.frames("Torque_Bounce_", {.count = 4, .loop = false}, mushroomSize, mushroomSize, mushroom);
    atlas.add("Torque_Wheel", wheelSize, wheelSize, cog);
    atlas.add("Torque_Ball", ballSize, ballSize, ball);
    atlas.add("Torque_Pump_02", 254, 262, onPump(pumpBack));
    atlas.add("Torque_Pump_01", 254, 262, onPump(pumpFront));
    atlas.add("Torque_Pump_Fan", fanSize, fanSize, fan);
    // Takes the button's inset from the fan off both sides, which centres it on the fan when
    // placed at cannonX. Rounding gives the picture a whole number of pixels.
    const double buttonSize = std::round(fanSize - 2 * (PumpVars::cannonX - PumpVars::fanX));
    atlas.button({"Torque_Start_01", "Torque_Start_02"}, buttonSize, buttonSize, startButton);
    atlas.add("Torque_Text_Base", 358, 61, [](Canvas& c) { well(c, c.box().inset(1), 22, 3); });
});

} // namespace
