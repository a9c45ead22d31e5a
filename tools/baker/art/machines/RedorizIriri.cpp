// Classic fruit, at a fairground at dusk.

#include "Cabinet.h"
#include "Materials.h"
#include "Symbols.h"
#include "art/rooms/RoomCard.h"

using namespace baker;
using namespace baker::machine;

namespace {

// Eighteen rays, 20 degrees apart, are long and short by turns; the even count keeps that pattern
// unbroken where the last ray meets the first. With a radius of 44 a short ray has a reach of
// 30.8: its line runs from 10.8 to 26.2 and its dot sits beyond, at 30.8.
void firework(Canvas& c, Point centre, double radius, Color color) {
    glow(c, centre, radius * 1.3, color.alpha(0.35));
    for (int ray = 0; ray < 18; ++ray) {
        const double reach = radius * (ray % 2 ? 1 : 0.7);
        c.stroke(polyline({centre.polar(reach * 0.35, ray * 20), centre.polar(reach * 0.85, ray * 20)}),
                 color, 1.6);
        c.fill(circle(centre.polar(reach, ray * 20), 2), color.lighter(0.6));
    }
}

// Legs, rims and spokes come first, and the hub's disc last, so that it covers the point where
// they all meet. The share 0.62 is used for the inner rim and again for its bulbs, and the two
// must stay equal.
void bigWheel(Canvas& c, Point hub, double radius) {
    c.stroke(polyline({hub.moved(-70, 260), hub, hub.moved(70, 260)}), 0x3A1466, 9);
    for (double share : {1.0, 0.62})
        c.stroke(circle(hub, radius * share), 0xFFD9F4, 3);
    for (int spoke = 0; spoke < 12; ++spoke) {
        const Point end = hub.polar(radius, spoke * 30 + 10);
        c.stroke(polyline({hub, end}), Color(0xFFD9F4, 0.8), 2);
        // The cabin is placed 15 straight below the spoke's end and not turned with it, so it
        // hangs level all the way round. Hues go up by 60 for each spoke, so cabins opposite each
        // other share a colour.
        plate(c, around(end.moved(0, 15), 26, 22),
              {.fill = shaded(hue(spoke * 60)), .radius = 8, .rim = 1.5});
        bulb(c, hub.polar(radius * 0.62, spoke * 30 + 10), 3);
        bulb(c, end, 3.5);
    }
    disc(c, hub, 13, {.fill = red});
}

void bigTop(Canvas& c, Point peak) {
    // The wall is 192 wide and its stripes repeat every 32, which gives six whole pairs and no cut
    // stripe at the right.
    const Rect wall{peak.x - 96, peak.y + 96, 192, 110};
    c.clip(wall, [&] {
        c.fill(wall, {0xC8A8A0, 0xFFF0D8});
        stripes(c, wall, 16, 0, {0x8C0C18, 0xE5302A});
    });
    c.fill(Path()
               .move(wall.at(0.5, 0.2))
               .curve(wall.at(0.48, 0.7), wall.at(0.33, 1))
               .line(wall.at(0.67, 1))
               .curve(wall.at(0.52, 0.7), wall.at(0.5, 0.2)),
           {0x3A0A20, 0xFFB83A});
    // Nine gores of 24 make a roof 216 wide, which overhangs the wall by 12 at each side. The odd
    // number makes both outer gores red.
    for (int gore = 0; gore < 9; ++gore) {
        const Point from{peak.x - 108 + gore * 24, wall.y}, to = from.moved(24, 0);
        // The bend lies 0.3 of the way out but already 62 of the 96 down, so the roof curves
        // inwards like hanging cloth. Neighbouring gores get the same bend for the seam they
        // share, and so they meet without a gap.
        auto sag = [&](Point hem) { return Point{lerp(peak.x, hem.x, 0.3), peak.y + 62}; };
        c.fill(Path()
                   .move(peak)
                   .curve(sag(from), from)
                   .curve(from.moved(2, 20), to.moved(-2, 20), to)
                   .curve(sag(to), peak),
               gore % 2 ? cream : red);
        bulb(c, from, 2.5);
    }
    c.stroke(polyline({peak, peak.moved(0, -34)}), cream, 2.5);
    c.fill(polygon({peak.moved(0, -34), peak.moved(30, -25), peak.moved(0, -16)}), yellow);
}

// Painted from far to near: the second swell has to come after the wheel, whose legs stand behind
// it, and before the tent, which stands on it.
void fairground(Canvas& c) {
    // The last two stops have the same colour, so the sky stays even from 0.78 downwards.
    c.fill(stage,
           Paint(0x24084C).then(0.4, 0x7A1A92).then(0.66, 0xE8509A).then(0.78, 0xFFA46A).then(1, 0xFFA46A));
    starrySky(c, {0, 94, 1280, 236}, 130);
    firework(c, {48, 178}, 44, 0xFFD95A);
    firework(c, {1236, 166}, 38, 0x7CE0FF);
    roomcard::swell(c, stage, 0.73, 3, 0.02, {0x5A1678, 0x1A0832});
    bigWheel(c, {1252, 366}, 128);
    roomcard::swell(c, stage, 0.785, 2, 0.005, {0x36105A, 0x12041E});
    bigTop(c, {48, 372});
    emoji(c, "🎈", {70, 284}, 62, {.turn = 8});
    emoji(c, "🍿", {1228, 552}, 66);
    for (double x : {-130, 1150})
        roomcard::bunting(c, {x, 76, 300, 160});
}

void redLacquer(Canvas& c, Rect area) {
    // The stripes are laid over the gradient as faint white, so it still shows through them.
    c.fill(area, {0xE8384A, 0xB0122E, 0x6C0826});
    stripes(c, area, 12, 0, white.alpha(0.06));
}

void velvet(Canvas& c, Rect area) {
    c.fill(area, {0x3C1268, 0x12062A});
    stripes(c, area, 40, 0, white.alpha(0.035));
}

void seven(Canvas& c) {
    // The gold outline belongs to the layer and the cocoa one to the text, so the figure gets two
    // borders, gold outside cocoa. It sits 12 above the middle to leave room for the jackpot tag,
    // which is drawn last, across the foot.
    c.layer({.shadow = 3, .outline = 3.5, .outlineColor = 0xFFCE34}, [&] {
        text(c, "7", middle.moved(0, -12), {.size = 142, .fill = red, .outline = cocoa, .outlineWidth = 5});
    });
    sparkle(c, {112, 26}, 15);
    jackpotTag(c);
}

Drawing letter(std::string_view name, const Paint& fill) {
    return [=](Canvas& c) { text(c, name, middle.moved(0, -7), {.size = 120, .fill = fill}); };
}

} // namespace

const Recipe recipe([](Bakery& out) {
    // Named fields must keep the order in which the struct declares them, or the code won't
    // compile. Fields left out keep their defaults.
    Atlas& symbols = bakeRoom(out, {.room = "RedorizIriri",
                                    .scene = fairground,
                                    .material = redLacquer,
                                    .bar = velvet,
                                    .reel = [](Canvas& c, Rect face) { c.fill(face, 0xFFFCF4); },
                                    .reelShade = 0x7A62A4,
                                    .stud = [](Canvas& c, Point at) { bulb(c, at, 7.5); },
                                    .lines = 10,
                                    .topBarName = "SlotsTopBar",
                                    .bottomBarName = "SlotsBottomBar"});
    addSymbol(symbols, "Seven", seven);
    addSymbol(symbols, "Gem", sticker("💎", 0x14488C));
    addSymbol(symbols, "Bell", sticker("🔔", 0x7A4408));
    addSymbol(symbols, "Watermelon", sticker("🍉", 0x1C4A14));
    addSymbol(symbols, "Grapes", sticker("🍇", 0x3A1456));
    addSymbol(symbols, "Cherry", sticker("🍒", 0x560A14));
    addSymbol(symbols, "A", letter("A", orange));
    addSymbol(symbols, "K", letter("K", blue));
    addSymbol(symbols, "Q", letter("Q", green));
    addSpecials(symbols, {.wild = "👑", .scatter = "⭐", .bonus = "🎡"});
});
