/*
 * Paints a beach laid out as a treasure map, the pictures that appear on its dig spots, and two
 * particle effects. The cross, the digging frames and the chest are all drawn around `pit` in a
 * picture of the size of `spot`, so one can follow another in place without a jump. The background
 * finds the same points on the stage through pitOnStage() and runs its dotted trail through them.
 * island() stacks the scene from back to front, so the order of its calls decides what covers
 * what.
 */
#include "art/machines/Beach.h"
#include "art/machines/Materials.h"
#include "art/rooms/RoomCard.h"
#include "game/bonus/digging/DigSplit.h"
#include "game/layout/GoldDiggerVars.h"

using namespace baker;

namespace {

using Vars = game::GoldDiggerVars;

// With this size `pit` comes to (80, 89.6), which leaves more room above the hole than below it.
constexpr Rect spot{0, 0, 160, 140};
/// Where the cross lies and the hole opens.
constexpr Point pit = spot.at(0.5, 0.64);
constexpr Color sand{0xF2CC84}, wetSand{0xB8803C};

// Adds the pit's place within a spot to that spot's corner in the layout grid. Columns and rows
// count from 0.
Point pitOnStage(int column, int row) {
    return pit.moved(Vars::diggSpotsX + column * Vars::diggSpotsOffsetX,
                     Vars::diggSpotsY + row * Vars::diggSpotsOffsetY);
}

void seaAndSky(Canvas& c) {
    c.fill(Rect{0, 0, 1280, 130}, {0x1C8CE8, 0xC4F2FF});
    rays(c, {1040, 52}, 300, white.alpha(0.45), 14);
    glow(c, {1040, 52}, 90, 0xFFF6C0);
    c.fill(circle({1040, 52}, 30), {0xFFFDE8, 0xFFE25A});
    for (Point cloud : {Point{250, 44}, Point{310, 62}, Point{950, 70}, Point{1200, 40}})
        emoji(c, "☁️", cloud, 84, {.tint = white.alpha(0.6), .shadow = false});
    // Begins 14 above the sky's lower edge at 130, so no seam opens between the two.
    c.fill(Rect{0, 116, 1280, 120}, {0x0A64B8, 0x1498D0, 0x5CE8E0});
    emoji(c, "⛵", {1140, 94}, 66, {.shadow = false});
    // The paint fades to nothing within its first fiftieth, so each swell shows as a thin crest
    // and leaves the sea below it visible.
    for (double level : {0.19, 0.225, 0.26})
        roomcard::swell(c, c.box(), level, 22, 0.003, Paint(white.alpha(0.25)).then(0.02, white.alpha(0)));
}

void shore(Canvas& c) {
    roomcard::swell(c, c.box(), 0.288, 7, 0.008, white.alpha(0.85));
    // Painted over the foam from slightly lower down, so that only a strip of foam remains along
    // the water.
    roomcard::swell(c, c.box(), 0.304, 5, 0.008, Paint(0xD8B070).then(0.07, 0xFFEDB8).then(1, 0xE4AC5C));
    const Rect beach{0, 250, 1280, 470};
    machine::stains(c, beach, wetSand.alpha(0.07));
    // The seed is fixed, so the grains do not depend on when or where the bake runs.
    Chance chance(8);
    for (int grain = 0; grain < 2600; ++grain) {
        const Point place = chance.within(beach);
        c.fill(circle(place, chance.between(0.5, 1.5)), grain % 2 ? wetSand.alpha(0.35) : white.alpha(0.5));
    }
}

/// The dotted line of a treasure map, which winds through all nine spots.
void trail(Canvas& c) {
    // Walks the grid like a plough, with the middle row reversed: stops 0, 1, 2 go right, 3, 4, 5
    // come back from column 2 to 0, and 6, 7, 8 go right again. Neighbouring stops are thus always
    // neighbouring spots. The 3 is the number of columns.
    const auto stop = [](int index) {
        return pitOnStage(index / 3 == 1 ? 2 - index % 3 : index % 3, index / 3);
    };
    for (int index = 1; index < game::digSpotCount; ++index) {
        const Point from = stop(index - 1), to = stop(index);
        // Matters only on the two legs that change rows: leg 3 is odd and bulges right, leg 6 is
        // even and bulges left, both away from the grid.
        const double side = index % 2 ? 1 : -1;
        // Gives 14 dots, from 0.06 to 0.97, which stay just clear of both stops.
        for (double t = 0.06; t < 1; t += 0.07) {
            const Point straight{lerp(from.x, to.x, t), lerp(from.y, to.y, t)};
            // The exact comparison holds because stops in one column get their x from the same
            // sum. A leg between rows makes one bow of up to 104; a leg along a row makes a
            // shallow S of 20 each way.
            const Point bend = from.x == to.x ? Point{side * 104 * std::sin(pi * t), 0}
                                              : Point{0, 20 * std::sin(2 * pi * t)};
            c.fill(ellipse(around(straight.moved(bend.x, bend.y), 9, 7)), Color(0x8C4A1A, 0.5));
        }
    }
}

void scroll(Canvas& c) {
    const Rect sheet{Vars::winLableTxtX - 8, Vars::winLableTxtY - 14, Vars::winLableTxtWidth + 16, 488};
    plate(c, sheet,
          {.fill = Paint{0xE8C88C, 0xFFF6DC, 0xFFF6DC, 0xE8C88C}.across(),
           .radius = 4,
           .rim = 2,
           .rimFill = wood,
           .gloss = 0,
           .shadow = 8});
    // Starts at 1 because the lines go between the rows: one fewer than there are spots, each 5
    // above the next row's text.
    for (int row = 1; row < game::digSpotCount; ++row) {
        const double y = Vars::winPerDigTxtY - 5 + row * Vars::winPerDigTxtOffsetY;
        c.stroke(polyline({{sheet.x + 20, y}, {sheet.right() - 20, y}}), wetSand.alpha(0.35), 1.5);
    }
    // The rollers come after the sheet and the lines, to cover the sheet's cut ends at top and
    // bottom.
    for (double y : {sheet.y, sheet.bottom()}) {
        plate(c, around({sheet.centre().x, y}, sheet.w + 52, 13), {.fill = wood, .radius = pill, .rim = 0});
        plate(c, around({sheet.centre().x, y}, sheet.w + 14, 26),
              {.fill = {0xC8903C, 0xFFF2C8, 0xB87C30},
               .radius = 9,
               .rim = 2,
               .rimFill = wood,
               .gloss = 0,
               .shadow = 4});
    }
    ribbon(c, around({sheet.centre().x, Vars::winLableTxtY + 33}, sheet.w - 8, 60));
}

void signboard(Canvas& c) {
    const Rect board = around({640, 60}, 560, 92);
    for (double x : {board.x + 70, board.right() - 70})
        c.stroke(polyline({{x, 0}, {x, board.y + 10}}), cream, 6);
    c.soft(rounded(board.moved(0, 4), 18), black.alpha(0.45), 7);
    // The planks are straight boards, three to the height, so the clip is what rounds their
    // corners. The rim follows outside the clip and covers the cut edge.
    c.clip(rounded(board, 18), [&] { machine::planks(c, board, board.h / 3, 0x8C5426); });
    rim(c, board, 18, 4);
    title(c, "Rozozori Ruvavi", board.centre(), 68, board.w - 90);
    emoji(c, "🦜", board.at(1, 0.5), 92, {.outline = cocoa});
    emoji(c, "🧭", board.at(0, 0.5), 74, {.outline = cocoa});
}

void island(Canvas& c) {
    seaAndSky(c);
    shore(c);
    trail(c);
    // Only the first pair names its type, and the list takes its element type from that one.
    for (const auto& [foot, crown] :
         {std::pair<Point, Point>{{18, 400}, {46, 70}}, {{40, 560}, {78, 290}}, {{1264, 560}, {1250, 250}}}) {
        c.soft(ellipse(around(foot.moved(10, 10), 110, 26)), wetSand.alpha(0.5), 8);
        machine::palm(c, foot, crown);
    }
    emoji(c, "🦀", {112, 664}, 72, {.turn = -8});
    emoji(c, "⚓", {42, 650}, 76, {.turn = -18});
    emoji(c, "🐚", {410, 396}, 36, {.turn = 20});
    emoji(c, "🥥", {1246, 672}, 52);
    emoji(c, "🐢", {672, 560}, 50, {.flip = true});
    star(c, {398, 690}, 17, 0xFF7A4A);
    star(c, {690, 256}, 13, 0xFF7AA8);
    // The scroll and the signboard come after this, so their edges are not darkened with the
    // scene's.
    vignette(c, c.box(), 0.25);
    scroll(c);
    signboard(c);
}

void cross(Canvas& c) {
    c.soft(ellipse(around(pit.moved(0, 6), 142, 76)), wetSand.alpha(0.55), 5);
    c.fill(ellipse(around(pit, 138, 76)), {0xFFF2C8, sand});
    // The squash wraps the turns, so the whole cross is flattened as if it lay on the sand. Inside
    // them it would only make each bar thinner.
    c.with({.about = pit, .move = {0, -8}, .scaleY = 0.8}, [&] {
        for (double turn : {-42, 44})
            c.with({.about = pit, .turn = turn}, [&] {
                plate(c, around(pit, 128, 30),
                      {.fill = red, .radius = 7, .rim = 2.5, .rimFill = 0x5C0C0C, .gloss = 0.6, .shadow = 4});
            });
    });
    // Raised by the same 8 as the cross, to sit where the bars meet.
    disc(c, pit.moved(0, -8), 6, {.fill = gold, .rim = 0});
}

void shovel(Canvas& c, Point tip, double turn) {
    // `tip` is both the blade's point and the pivot, so a turn swings the handle and leaves the
    // point in place. The blade is drawn last, over the shaft's lower end.
    c.with({.about = tip, .turn = turn}, [&] {
        plate(c, around(tip.moved(0, -60), 9, 60),
              {.fill = wood.across(), .radius = 3, .rim = 1, .rimFill = cocoa});
        plate(c, around(tip.moved(0, -90), 30, 10), {.fill = wood, .radius = 5, .rim = 1, .rimFill = cocoa});
        badge(c,
              Path()
                  .move(tip)
                  .curve(tip.moved(-22, -8), tip.moved(-19, -40))
                  .line(tip.moved(19, -40))
                  .curve(tip.moved(22, -8), tip),
              {.fill = silver.across(), .rim = 1.5, .rimFill = ink});
    });
}

/// The shovel stabs and lifts in turn, and has gone when the hole is full size.
void digging(Canvas& c, double t) {
    const double size = lerp(0.45, 1, t);
    // The cross fades twice as fast as the hole grows: half visible at t = 0.25 and gone from 0.5
    // on.
    c.layer({.alpha = std::max(0.0, 1 - 2 * t)}, [&] { cross(c); });
    c.soft(ellipse(around(pit.moved(0, 5), 148 * size, 80 * size)), wetSand.alpha(0.6), 4);
    // Seeded afresh on each call, so a clod on the rim keeps its share of the size from frame to
    // frame and simply grows with the hole.
    Chance chance(2);
    for (double degrees = 0; degrees < 360; degrees += 15) {
        // `reach` already holds `size`, so the ring of 62 by 32 stays just outside the hole, whose
        // half width is 59. The hole is painted next and cuts off the clods' inner sides.
        const Point reach = Point{}.polar(size, degrees);
        c.fill(circle(pit.moved(62 * reach.x, 32 * reach.y), size * chance.between(8, 13)),
               {0xFFF2C8, sand.darker(0.15)});
    }
    c.fill(ellipse(around(pit, 118 * size, 58 * size)), {wetSand, 0x4A2408});
    c.fill(ellipse(around(pit.moved(0, 7 * size), 100 * size, 42 * size)), {0x3A1804, 0x1C0A02});
    // Needs the last frame to pass exactly 1; anything less still gets a shovel.
    if (t == 1)
        return;
    // The 4 is one less than the number of frames. With t at 0, 0.25, 0.5 and 0.75 the rounded
    // values 0 to 3 give stab, lift, stab, lift.
    const bool lifting = std::lround(t * 4) % 2 == 1;
    shovel(c, lifting ? pit.moved(-24, -14) : pit.moved(0, 12), lifting ? 58 : 16);
    // Clods fly only on a lift, with radii from 2 to 5.
    for (int clod = 0; lifting && clod < 14; ++clod)
        c.fill(circle(chance.within(around(pit.moved(-42, -48), 52, 50)), 2 + clod % 4), shaded(wetSand));
}

void chest(Canvas& c) {
    // Scaling about the pit enlarges the offset too: 4 up becomes about 5.7.
    c.with({.about = pit, .scale = 1.42}, [&] { machine::treasureChest(c, pit.moved(0, -4)); });
}

void skull(Canvas& c) {
    emoji(c, "☠️", c.centre(), 124, {.glow = Color(0xFF3208, 0.8), .outline = cocoa});
}

constexpr Particles sandCloud{.count = 70,
                              .life = {0.7, 0.2},
                              .spread = {34, 12},
                              .angle = {270, 70},
                              .speed = {190, 80},
                              .gravity = {0, 380},
                              .startSize = {26, 12},
                              .endSize = {64, 20},
                              .endTurn = {0, 160},
                              .startColor = wetSand.alpha(0.8),
                              .endColor = sand.alpha(0),
                              .additive = false};

/// Each particle is a skull's shade, which rises as a flame.
constexpr Particles skullFire{.count = 46,
                              .life = {1.1, 0.3},
                              .spread = {40, 18},
                              .angle = {270, 24},
                              .speed = {110, 50},
                              .gravity = {0, -110},
                              .startSize = {84, 18},
                              .endSize = {24, 10},
                              .startTurn = {0, 20},
                              .endTurn = {0, 50},
                              .startColor = {0xFFB01E, 1},
                              .startColorVariance = {0, 0.2, 0, 0},
                              .endColor = {0xB00C04, 0.05},
                              .additive = false};

const Recipe recipe([](Bakery& out) {
    out.picture("goldDigger", "Background.jpg", 1280, 720, island);

    Atlas& atlas = out.atlas("goldDigger", "goldDigger.png");
    atlas.add("xMark", spot.w, spot.h, cross);
    // The count is tied to the 4 in digging(): another number of frames would upset the turns of
    // stab and lift.
    atlas.frames("xMark_stage", {.count = 5, .loop = false, .digits = 1}, spot.w, spot.h, digging);
    atlas.add("treasureChest", spot.w, spot.h, chest);
    atlas.add("skull", 148, 148, skull);
    atlas.add("skullBlack", 72, 72, [](Canvas& c) {
        c.layer({.blur = 2}, [&] { emoji(c, "💀", c.centre(), 60, {.shadow = false}); });
    });

    // The larger version is derived from the same settings, so a change to the effect reaches
    // both.
    out.particles("Embedded/GoldDigger_smoke1.pex", sandCloud);
    out.particles("Embedded/GoldDigger_smoke_hd.pex", sandCloud.scaled(2));
    out.particles("Embedded/GoldDigger_skullFire.pex", skullFire);
    out.particles("Embedded/GoldDigger_skullFire_hd.pex", skullFire.scaled(2));
});

} // namespace
