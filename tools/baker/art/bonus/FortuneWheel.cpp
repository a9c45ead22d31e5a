/*
 * Draws the pictures of a bonus wheel: the room behind it, the base, the wheel itself, the arrow
 * with its wager plate, the title and bottom bars, and the pieces that sit on the hub. The recipe
 * at the end gives the bakery each drawing with its name and size. Sizes come largely from the
 * layout values in `Vars`, so that pieces placed at those corners share one centre, `hub`. The
 * room covers the whole stage and uses stage positions as they stand, while the arrow and the
 * bottom bar first subtract their own picture's corner.
 */
#include "art/bonus/Multiplier.h"
#include "art/rooms/RoomCard.h"
#include "game/bonus/wheel/WheelSegments.h"
#include "game/layout/FortuneWheelVars.h"

using namespace baker;
using game::segmentDegrees;

namespace {

using Vars = game::FortuneWheelVars;

constexpr double wheelSize = 696, radius = wheelSize / 2;
// The base sticks out by wheelX - wheelBaseX on both sides, which keeps its centre on the wheel's.
// A gap of 40, for example, would give 696 + 80 = 776.
constexpr double baseSize = wheelSize + 2 * (Vars::wheelX - Vars::wheelBaseX);
constexpr Point hub{Vars::wheelX + radius, Vars::wheelY + radius};
// The left side, from which the arrow points at the wheel.
constexpr double pointerDegrees = 180;

/// Drawn as it stands under the pointer.
void segment(Canvas& c, std::optional<game::MiniGameOutcome> outcome) {
    const Point centre = c.centre();
    const Color color = outcome ? Color(game::tierOf(*outcome).color) : Color(0x2A1048);
    // The wedge straddles the pointer by half a segment each way: segments of 30 degrees would run
    // from 165 to 195.
    const double from = pointerDegrees - segmentDegrees / 2, to = from + segmentDegrees;
    c.fill(wedge(centre, 0, radius - 2, from, to),
           Paint{color.lighter(0.25), color, color, color.darker(0.45)}.across());
    // An empty outcome has no tier to look up, so such a segment gets the fixed dark colour above
    // and a star instead of a multiplier.
    if (outcome)
        text(c, multiplierText(*outcome), centre.moved(-254, 0),
             {.size = 50, .outline = color.darker(0.72), .width = 108});
    else
        star(c, centre.moved(-270, 0), 24);
    // The sparkles shrink towards the hub: 182 gives a size of about 9.2, 160 gives 6.8 and 141
    // gives 4.7. At a distance of 99 the size would reach zero.
    for (double distance : {182.0, 160.0, 141.0})
        sparkle(c, centre.moved(-distance, 0), distance / 9 - 11, white.alpha(0.7));
}

void wheel(Canvas& c) {
    const Point centre = c.centre();
    // Every segment is drawn at the pointer with the canvas turned back by `number` steps. Turning
    // the finished wheel forward by as many steps therefore brings wheelSegments[number - 1]
    // upright to the arrow.
    for (int number = 1; number <= int(game::wheelSegments.size()); ++number)
        c.with({.about = centre, .turn = -number * segmentDegrees},
               [&] { segment(c, game::wheelSegments[number - 1]); });
    // Borders lie half a segment from the pointer's 180 degrees. Starting at half a segment from 0
    // meets them only while 180 is a whole number of segments, as with an even count of equal
    // ones.
    for (double degrees = segmentDegrees / 2; degrees < 360; degrees += segmentDegrees) {
        const Path spoke = polyline({centre, centre.polar(radius - 8, degrees)});
        c.stroke(spoke, cocoa.alpha(0.5), 6);
        c.stroke(spoke, Color(0xFFE08A), 3);
    }
    c.stroke(circle(centre, radius - 6), Color(0xF2C550), 10);
    c.stroke(circle(centre, radius - 11), cocoa.alpha(0.6), 2);
    for (double degrees = segmentDegrees / 2; degrees < 360; degrees += segmentDegrees)
        disc(c, centre.polar(radius - 14, degrees), 7, {.fill = silver, .rim = 0});
    // Drawn last, to cover the middle, where the spokes run together.
    disc(c, centre, 122, {.fill = Paint{0x7A28B8, 0x2A0A50}.radial(), .rim = 7, .gloss = 0, .shadow = 8});
}

void base(Canvas& c) {
    const Point centre = c.centre();
    disc(c, centre, baseSize / 2 - 3, {.fill = Paint{0xD0242C, 0x8C0C1C}, .rim = 6, .gloss = 0});
    c.fill(circle(centre, radius + 3), cocoa);
    // The same angles as the spokes, so the bulbs line up with the borders of an unturned wheel.
    // They sit 19 outside its radius, where it does not cover them.
    for (double degrees = segmentDegrees / 2; degrees < 360; degrees += segmentDegrees)
        bulb(c, centre.polar(radius + 19, degrees), 9);
}

/// The wager's plate, and an arrow from it that ends on the wheel's rim.
void pointer(Canvas& c) {
    // Both are measured from this picture's corner: `middle` is the height of the hub, and `tip`
    // lies 34 inside the wheel's left edge.
    const double middle = hub.y - Vars::winIndicatorY, tip = Vars::wheelX - Vars::winIndicatorX + 34;
    badge(c,
          polygon({{260, middle - 20},
                   {tip - 84, middle - 20},
                   {tip - 98, middle - 52},
                   {tip, middle},
                   {tip - 98, middle + 52},
                   {tip - 84, middle + 20},
                   {260, middle + 20}}),
          {.fill = red, .rim = 6, .shadow = 7});
    for (double x = 322; x < tip - 36; x += 36)
        bulb(c, {x, middle}, 6);
    // Reaches from x = 8 to 286 and so hides the arrow's blunt end at 260, which is why it comes
    // after the arrow.
    const Rect board{8, 4, 278, 2 * middle - 18};
    plate(c, board, {.fill = red, .radius = 36, .rim = 5, .shadow = 6});
    const Rect window = board.inset(26, 23);
    well(c, window, 18);
    chipStack(c, window.at(0.1, 0.84), 15, 5);
    chipStack(c, window.at(0.9, 0.84), 15, 4, 0x2F8CE8);
    bulbs(c, rounded(board.inset(15, 14), 26), 30, 4.5);
}

void fairground(Canvas& c) {
    c.fill(c.box(), {0x2A0A58, 0x7A1890, 0xD8409C});
    rays(c, hub, 1100, fruitPalette.light.alpha(0.4), 24);
    bokeh(c, c.box(), fruitPalette.light, 30, 5);
    sparkles(c, {0, 150, 520, 330}, 14, 10, 0.3, 3);
    roomcard::swell(c, c.box(), 0.79, 2, 0.018, {0x4C1078, 0x22083C});
    emoji(c, "🎡", {400, 530}, 150);
    emoji(c, "🎪", {110, 535}, 160);
    emoji(c, "🎠", {258, 560}, 100);
    emoji(c, "🎈", {40, 240}, 76, {.turn = -10});
    emoji(c, "🎈", {455, 238}, 64, {.turn = 12});
    roomcard::bunting(c, c.box());
    vignette(c, c.box(), 0.45);
    // The base's shadow is part of the room, 8 below the hub, so it only fits a base that is
    // centred there.
    c.soft(circle(hub.moved(0, 8), baseSize / 2 + 6), black.alpha(0.6), 24);
}

void titleBar(Canvas& c) {
    const Rect board{36, 44, 470, 134};
    // The cords end 10 below the board's top edge, and the board is then drawn over their ends.
    for (double x : {board.x + 80, board.right() - 80})
        c.stroke(polyline({{x, 0}, {x, board.y + 10}}), gold, 5);
    plate(c, board, {.fill = Paint{0x7A28C8, 0x34106C}, .radius = 34, .rim = 5, .gloss = 0.6, .shadow = 8});
    bulbs(c, rounded(board.inset(16), 22), 31, 4.5);
    text(c, "Zuvoz I Vid", board.centre(),
         {.size = 84,
          .face = Face::script,
          .fill = gold,
          .outline = cocoa,
          .width = board.w - 70,
          .spacing = 5});
}

void bottomBar(Canvas& c) {
    c.fill(c.box(), {0x2A1048, fruitPalette.dark});
    c.fill(Rect{0, 0, 1.0 * c.width(), 4}, goldRim);
    // The text's stage position less the bar's top edge, as the bar is placed at scoreBaseY and
    // reaches down to 720.
    const Rect message{Vars::winTxtX, Vars::winTxtY - Vars::scoreBaseY, Vars::winTxtWidth,
                       Vars::winTxtHeight};
    well(c, message.inset(-18, -4), 22, 3);
    for (double x : {message.x - 50, message.right() + 50})
        star(c, {x, message.centre().y}, 20);
}

void spinButton(Canvas& c) {
    disc(c, c.centre(), 104, {.fill = green, .rim = 8, .shadow = 5});
    text(c, "SPIN", c.centre(), {.size = 72, .outline = 0x0C3A0C, .width = 172});
}

/// An open ring of arrows, through which the hub cap shows.
void spinningRing(Canvas& c) {
    const Point centre = c.centre();
    c.stroke(circle(centre, 100), goldRim, 8);
    // Each arrow fills 72 of its 90 degrees: an arc of 55, then a head of 17. That leaves a gap of
    // 18 before the next.
    for (double degrees = 0; degrees < 360; degrees += 90) {
        c.stroke(Path().arc(centre, 80, degrees, degrees + 55), sunlight, 7);
        c.fill(polygon({centre.polar(68, degrees + 55), centre.polar(92, degrees + 55),
                        centre.polar(80, degrees + 72)}),
               sunlight);
    }
}

void hubCap(Canvas& c) {
    disc(c, c.centre(), 36, {.fill = red, .rim = 5});
    star(c, c.centre(), 25);
}

const Recipe recipe([](Bakery& out) {
    out.picture("FortuneWheel", "WheelOfFortune_Room_BG.jpg", 1280, 720, fairground);
    out.picture("FortuneWheel", "WheelOfFortune.png", wheelSize, wheelSize, wheel);

    Atlas& atlas = out.atlas("FortuneWheel", "FortuneWheel1.png");
    atlas.add("TitleBar_WheelOfFortune", 530, 196, titleBar);
    atlas.add("BottomBar_WheelOfFortune", 1280, 720 - Vars::scoreBaseY, bottomBar);
    atlas.add("Wheel_BG", baseSize, baseSize, base);
    atlas.add("WheelOfFortune_Arrow_Counter", 526, 180, pointer);
    atlas.add("WheelOfFortune_Top", 2 * (hub.x - Vars::wheelCapX), 2 * (hub.y - Vars::wheelCapY), hubCap);
    // Twice the way from the corner to the hub, which centres the picture on the hub. Button and
    // ring share the size, so one can replace the other without a shift.
    const double buttonWidth = 2 * (hub.x - Vars::spinbutX), buttonHeight = 2 * (hub.y - Vars::spinbutY);
    atlas.add("Wheel_Spin_BTN_01", buttonWidth, buttonHeight, spinButton);
    atlas.add("Wheel_Spin_BTN_02", buttonWidth, buttonHeight, spinningRing);
});

} // namespace
