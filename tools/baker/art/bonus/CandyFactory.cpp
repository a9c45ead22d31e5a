/*
 * Paints the pictures of the candy factory bonus: one background and an atlas of the parts that
 * lie on it. Positions shared with the game come from its layout constants, so the painted cells,
 * prize rows and button recess follow when those move. The card and the machine are drawn in
 * screen coordinates and then cut out at their own corners, while the small parts use the
 * coordinates of their own pictures. Within each picture the order of the calls is the order of
 * the layers, back to front.
 */
#include "art/machines/Cabinet.h"
#include "art/machines/Materials.h"
#include "art/rooms/RoomCard.h"
#include "game/bonus/Lineup.h"
#include "game/layout/CandyFactoryVars.h"

using namespace baker;

namespace {

using Vars = game::CandyFactoryVars;

constexpr Color plum{0x4A0C48}, berry{0xE5306E}, icing{0xFFF4FA};
constexpr Paint chocolate{0x8A4A26, 0x5A2A12, 0x3A1808};
// One colour for each column of the card, shared by the candies, the globe and the small pattern
// cards.
constexpr Color columnColors[] = {0xF0388A, 0x1E9BF0, 0x38B42A};

constexpr double candySize = 132;
constexpr Rect card{Vars::bingoCardX, Vars::bingoCardY, 516, 516};
constexpr Rect dispenser{Vars::candyMachineX, Vars::candyMachineY, 360, 606};
constexpr Rect prizeBoard{26, 172, 326, 498};
// The centre of a candy at half size, 66 pixels wide, whose top left corner is the roll-out point.
constexpr Point outlet{Vars::bingoBallRolloutX + candySize / 4, Vars::bingoBallRolloutY + candySize / 4};

void swirl(Canvas& c, Point centre, double radius, Color color) {
    c.fill(circle(centre, radius), color);
    // Eight blades stand 45 degrees apart, each taking 19 degrees of the edge and leaving 26 of
    // the candy's colour. Both sides of a blade bend alike, since each control point lags 44
    // degrees behind its end on the edge: the second is at degrees + 19 - 44.
    for (double degrees = 0; degrees < 360; degrees += 45)
        c.fill(Path()
                   .move(centre)
                   .curve(centre.polar(radius * 0.7, degrees - 44), centre.polar(radius, degrees))
                   .arc(centre, radius, degrees, degrees + 19)
                   .curve(centre.polar(radius * 0.7, degrees - 25), centre),
               icing);
    // Laid over the blades, so the light and the shade cover icing and colour alike.
    c.fill(circle(centre, radius), Paint{white.alpha(0.3), clear, color.darker(0.6).alpha(0.4)});
    c.stroke(circle(centre, radius), color.darker(0.45), radius / 24);
}

void candy(Canvas& c, int number) {
    const Point centre = c.centre().moved(0, -1);
    // Seven numbers share a colour: 1 to 7 take the first, 8 to 14 the second and 15 to 21 the
    // third. A number outside 1 to 21 would index past the array.
    const Color color = columnColors[(number - 1) / 7];
    c.layer({.shadow = 3}, [&] { swirl(c, centre, 60, color); });
    disc(c, centre, 40, {.fill = snow, .rim = 4, .rimFill = color.darker(0.25), .gloss = 0});
    text(c, std::to_string(number), centre,
         {.size = 58, .fill = color.darker(0.72), .outline = clear, .width = 62});
    // The shine runs at radius 52, on the swirl that shows between the number's disc at 40 and the
    // candy's edge at 60.
    c.stroke(Path().arc(centre, 52, 205, 255), white.alpha(0.75), 5);
}

/// A plate of candy cane, for something else to cover all but the edge of.
void caneFrame(Canvas& c, Rect rect, double radius, Color color) {
    // Drawn outside the clip below, which would cut the shadow off at the plate's edge.
    c.soft(rounded(rect.moved(0, 3), radius), plum.alpha(0.6), 6);
    c.clip(rounded(rect, radius), [&] {
        c.fill(rect, icing);
        machine::stripes(c, rect, 20, 1, color);
    });
    c.stroke(rounded(rect.inset(5), radius - 5), white.alpha(0.45), 4);
    rim(c, rect, radius, 2.5, color.darker(0.45));
}

void base(Canvas& c) {
    caneFrame(c, card.inset(8).moved(0, -4), 40, berry);
    // Inset 20 pixels further than the frame, which leaves that much of the striped cane showing.
    plate(c, card.inset(28).moved(0, -4), {.fill = chocolate, .radius = 22, .gloss = 0});
    for (double x : Vars::numTxtX) {
        for (int row = 0; row < 3; ++row) {
            const Rect cell{x, Vars::numTxtY + row * Vars::numTxtOffsetY, candySize, candySize};
            // The negative inset enlarges the cell by 3 pixels on each side, so a rim of the plate
            // still shows around a candy that fills the cell.
            plate(c, cell.inset(-3), {.fill = cream, .radius = 20, .rim = 2, .rimFill = bronze, .gloss = 0});
        }
    }
}

void globe(Canvas& c, Point centre, double radius) {
    c.clip(circle(centre, radius), [&] {
        c.fill(circle(centre, radius), Paint{Color(0xFFFFFF, 0.55), Color(0xA8E0FF, 0.85)}.radial());
        Chance chance(6);
        for (int row = 0; row < 6; ++row) {
            // Odd rows start 24 pixels further right, about half the step of 47, so the candies
            // look packed. The rows begin 52 pixels above the centre, which leaves the top of the
            // globe empty, and the clip trims those that cross the glass.
            for (double x = -radius + row % 2 * 24; x < radius + 20; x += 47) {
                const Point place = chance.within(around(centre.moved(x, row * 37 - 52), 12, 22));
                const Color color = columnColors[chance.below(3)];
                c.soft(circle(place, 28), plum.alpha(0.5), 3);
                swirl(c, place, 26, color);
            }
        }
        // Clear out to 0.7 of the radius and then blue towards the edge; painted after the
        // candies, so they seem to lie behind glass.
        c.fill(circle(centre, radius), Paint(clear).then(0.7, clear).then(1, Color(0x2C5CB8, 0.5)).radial());
    });
    c.stroke(circle(centre, radius), ice, 5);
    c.stroke(Path().arc(centre, radius - 20, 196, 246), white.alpha(0.8), 13);
    c.fill(circle(centre.polar(radius - 20, 257), 6.5), white.alpha(0.8));
    c.stroke(Path().arc(centre, radius - 16, 10, 44), white.alpha(0.4), 7);
}

void candyMachine(Canvas& c) {
    const double x = outlet.x;
    const Paint enamel = Paint{0xA00E3C, 0xFF6C8C, 0xE5305A, 0x8C0A34}.across();
    // Painted first, as the cap and the body must cover its edges: the globe reaches down to y =
    // 368, and the body starts at 346.
    globe(c, {x, 212}, 156);
    disc(c, {x, 34}, 15, {.fill = gold, .rim = 0});
    badge(c, Path().move({x - 84, 84}).curve({x - 64, 30}, {x + 64, 30}, {x + 84, 84}).close(),
          {.fill = enamel});
    plate(c, around({x, 86}, 192, 18), {.fill = gold, .radius = pill, .rim = 0});

    badge(c,
          Path()
              .move({x - 104, 346})
              .line({x + 104, 346})
              .curve({x + 108, 500}, {x + 152, 590})
              .line({x - 152, 590})
              .curve({x - 108, 500}, {x - 104, 346}),
          {.fill = enamel, .rim = 4, .gloss = 0.4, .shadow = 6});
    plate(c, around({x, 346}, 240, 28), {.fill = gold, .radius = pill, .rim = 0});
    plate(c, around({x, 594}, 332, 28), {.fill = gold, .radius = pill, .rim = 0, .shadow = 5});

    // The recess follows the game's ready button, and the two signs beside it point inwards at it.
    const Point knob{x, Vars::readyBtnY + 37};
    well(c, around(knob, 104, 92), 24, 4);
    sign(c, Sign::right, knob.moved(-77, 0), 30, plum, yellow);
    sign(c, Sign::left, knob.moved(77, 0), 30, plum, yellow);
    // A half circle over the outlet with straight sides going down from it, so the opening is
    // centred on the place where the candy comes out.
    const Path hatch =
        Path().arc(outlet, 44, 180, 360).line(outlet.moved(44, 46)).line(outlet.moved(-44, 46)).close();
    badge(c, hatch, {.fill = night, .rim = 7, .rimFill = silver, .gloss = 0});
    for (double side : {-1, 1})
        star(c, outlet.moved(side * 86, 22), 19);
}

/// A small card on which one row is complete.
void pattern(Canvas& c, int fullRow) {
    plate(c, c.body(), {.fill = chocolate, .radius = 14, .gloss = 0.3});
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Point place = c.body().centre().moved(22 * (column - 1), 22 * (row - 1));
            // The complete row shows one candy in each column's colour; the other places are
            // smaller, faint dots.
            if (row == fullRow)
                disc(c, place, 10, {.fill = shaded(columnColors[column]), .rim = 1.5, .rimFill = white});
            else
                c.fill(circle(place, 7), icing.alpha(0.25));
        }
    }
}

void arrow(Canvas& c) {
    badge(c, polygon({{4, 12}, {18, 12}, {18, 4}, {38, 19}, {18, 34}, {18, 26}, {4, 26}}),
          {.fill = red, .rim = 2, .rimFill = plum});
}

void lollipop(Canvas& c, Point centre, double radius, Color color) {
    // The stick goes first, so the candy covers its top. It ends at y = 640, below the counter's
    // upper edge at 596, and factory paints the counter later, which hides the end.
    c.fill(Rect{centre.x - radius / 10, centre.y, radius / 5, 640 - centre.y}, silver.across());
    swirl(c, centre, radius, color);
}

void drippingChocolate(Canvas& c) {
    Chance chance(9);
    // Starts beyond the right edge, runs along the top to the left and down to y = 22; the drips
    // then lead back to the right.
    Path edge = polyline({{1300, -20}, {-20, -20}, {-20, 22}});
    // Twenty drips of 66 pixels lead from -20 to exactly 1300, where the outline began, so it
    // closes outside the 1280-pixel picture. A new step must divide 1320 as well.
    for (double x = -20; x < 1300; x += 66) {
        const double depth = chance.between(36, 84);
        // Each drip falls to its random depth over 33 pixels and returns to y = 22, where the next
        // one starts.
        edge.curve({x + 26, 22}, {x + 6, depth}, {x + 33, depth})
            .curve({x + 60, depth}, {x + 40, 22}, {x + 66, 22});
    }
    c.layer({.shadow = 6}, [&] { c.fill(edge, {0x3A1808, 0x6A3418, 0x8A4A26}); });
    c.clip(edge, [&] { confetti(c, {0, 0, 1280, 50}, 70, 3); });
}

void prizes(Canvas& c) {
    caneFrame(c, prizeBoard, 30, 0x9A48E0);
    plate(c, prizeBoard.inset(14), {.fill = cream, .radius = 18, .gloss = 0});
    // The row advances with the tiers, so winLevelY needs a place for every entry of outcomeTiers,
    // in the same order.
    for (int row = 0; const game::OutcomeTier& tier : game::outcomeTiers)
        c.fill(rounded({Vars::winLevelX - 8, Vars::winLevelY[row++], Vars::winLevelWidth + 14,
                        Vars::winLevelHeight},
                       12),
               Paint{Color(tier.color, 0.36), Color(tier.color, 0.1)}.across());
    ribbon(c, around(prizeBoard.at(0.5, 0.04), 350, 64), pink, "FILL A ROW");
}

void factory(Canvas& c) {
    c.fill(c.box(), {0xFF86C4, 0xD850C0, 0x8A34C0});
    rays(c, card.centre(), 900, white.alpha(0.3), 22);
    bokeh(c, c.box(), partyPalette.light, 34, 4);
    roomcard::swell(c, c.box(), 0.66, 3, 0.04, {0xFFC4E6, 0xE070C4});
    // The lollipops share one blurred layer, which sets them back from the sharp parts in front.
    c.layer({.blur = 1.5}, [&] {
        lollipop(c, {70, 130}, 58, 0xFF9A1E);
        lollipop(c, {250, 126}, 40, 0x1E9BF0);
        lollipop(c, {918, 430}, 40, 0xFF9A1E);
        lollipop(c, {1246, 420}, 52, 0x9A48E0);
    });
    const Rect counter{0, 596, 1280, 124};
    c.clip(counter, [&] { machine::courses(c, counter, 128, 62, 0x7A3E1C); });
    plate(c, {-20, 584, 1320, 18}, {.fill = Paint{icing, 0xFFC4E6}, .rim = 0, .shadow = 5});
    drippingChocolate(c);
    // Comes before the prizes, the title and the sweets, so that it darkens only the scenery
    // behind them.
    vignette(c, c.box(), 0.3);

    prizes(c);
    text(c, "Dezad Erudaru", {card.centre().x, 104},
         {.size = 92,
          .face = Face::script,
          .fill = {white, 0xFFE88A, 0xFFB83A},
          .outline = plum,
          .width = 500,
          .arch = 10});
    emoji(c, "🧁", {30, 690}, 52);
    emoji(c, "🍬", {912, 680}, 56, {.turn = 16});
    emoji(c, "🍩", {1240, 682}, 62);
}

const Recipe recipe([](Bakery& out) {
    out.picture("CandyFactory", "Background.jpg", 1280, 720, factory);

    Atlas& atlas = out.atlas("CandyFactory", "candyFactory.png");
    // The base is painted where it stands on the screen; cutting at the card's corner brings it to
    // the origin of its atlas picture.
    atlas.add("base", card.w, card.h, machine::cutFrom(card.at(0, 0), base));
    atlas.add("candyMachine", dispenser.w, dispenser.h, machine::cutFrom(dispenser.at(0, 0), candyMachine));
    atlas.add("arrow", 42, 40, arrow);
    // Names count from 1 but rows from 0, so "pattern1" has its top row complete.
    for (int row = 0; row < 3; ++row)
        atlas.add("pattern" + std::to_string(row + 1), 82, 84, [=](Canvas& c) { pattern(c, row); });
    // One picture for each number of the lineup, whose length must stay within the 21 that candy
    // has colours for.
    for (int number = 1; number <= game::Lineup::length; ++number)
        atlas.add("c" + std::to_string(number), candySize, candySize, [=](Canvas& c) { candy(c, number); });
});

} // namespace
