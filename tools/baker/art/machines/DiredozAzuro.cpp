// Monsters, at a castle under the full moon. The card-flip game is laid out over the bare scene.

#include "Cabinet.h"
#include "Materials.h"
#include "Symbols.h"
#include "art/rooms/RoomCard.h"

using namespace baker;
using namespace baker::machine;

namespace {

constexpr Color gloom{0x061418};
// Reaches further than the frame: bakeRoom also puts the trim on the bars' edges and round the
// line number buttons, and the special symbols take it too.
constexpr Paint verdigris{0xD2FFE8, 0x5AD0A4, 0x1A6A58, 0x62C8A2};

// Draws a shaft from top down to the foot of the stage, leaving its base to be hidden by a hill
// painted later. The roof scales with the width: 62 wide at y = 330 puts the peak at 252.5.
void tower(Canvas& c, Point top, double width, Color stone) {
    const Rect shaft{top.x - width / 2, top.y, width, stage.h - top.y};
    c.clip(shaft, [&] {
        courses(c, shaft, 24, 14, stone);
        c.fill(shaft, Paint{black.alpha(0.1), clear, black.alpha(0.6)}.across());
    });
    const Point peak = top.moved(0, -width * 1.25);
    c.fill(Path()
               .move(top.moved(-width * 0.68, 4))
               .curve(top.moved(-width * 0.16, -width * 0.4), peak)
               .curve(top.moved(width * 0.16, -width * 0.4), top.moved(width * 0.68, 4)),
           Paint{0x7A3CB4, 0x24104A}.across());
    // Lights a window every 96 down the shaft while y stays under 520. A top at 226 gives windows
    // at 268, 364 and 460.
    for (double y = top.y + 42; y < 520; y += 96) {
        glow(c, {top.x, y}, 34, Color(0xFFB83A, 0.5));
        const Path arch = Path()
                              .arc({top.x, y - 6}, 8, 180, 360)
                              .line({top.x + 8, y + 16})
                              .line({top.x - 8, y + 16})
                              .close();
        c.fill(arch, yellow);
        c.stroke(arch, gloom, 2.5);
    }
}

// Paints from back to front: sky, moon, far hill, towers, near hill, mist, then the creatures. The
// near hill has to follow the towers to cover their feet. The cabinet hides x from 100 to 1180 in
// the slot game, so the moon, pumpkin and mushroom are centred in the margins outside it.
void castle(Canvas& c) {
    c.fill(stage, {0x0A1A34, 0x14585C, 0x2C9A78, 0x0A2A26});
    starrySky(c, {0, 94, 1280, 286}, 150);
    roomcard::moon(c, {1222, 178}, 66, 0xD6FFD8);
    roomcard::swell(c, stage, 0.62, 2.5, 0.04, {0x10464A, gloom});
    tower(c, {122, 330}, 62, 0x34465C);
    tower(c, {46, 226}, 72, 0x4A5C78);
    bareTree(c, {1252, 620}, 128, -96, 5, gloom);
    roomcard::swell(c, stage, 0.79, 1.5, 0.012, {0x0C2E2C, gloom});
    // The sine of x in radians serves as a repeatable scatter: x = 0 gives y = 548 and x = 210
    // about 556. Banks 280 wide set 210 apart overlap, so the mist has no gaps.
    for (double x = 0; x < stage.w; x += 210)
        c.soft(ellipse(around({x, 548 + 18 * std::sin(x)}, 280, 34)), Color(0xA8FFD8, 0.16), 16);
    emoji(c, "🦇", {1216, 166}, 58, {.turn = -14, .tint = gloom, .shadow = false});
    emoji(c, "🦇", {1258, 110}, 34, {.turn = 12, .tint = gloom, .shadow = false});
    emoji(c, "🎃", {50, 552}, 76, {.glow = Color(0xFF9A1E, 0.7)});
    emoji(c, "🍄", {1216, 562}, 50, {.glow = Color(0x84FFB4, 0.5)});
}

void masonry(Canvas& c, Rect area) {
    // 24.2 is half the 48.4 that drawTracks leaves between studs, so the stonework and the studs
    // keep in step down the cabinet.
    courses(c, area, 58, 24.2, 0x62708C);
    stains(c, area, Color(0x2C8A4A, 0.3));
}

void dungeonWall(Canvas& c, Rect area) {
    courses(c, area, 84, 32, 0x24343E);
    c.fill(area, {clear, black.alpha(0.4)});
}

void cobwebs(Canvas& c) {
    for (double side : {1, -1}) {
        // A scale of -1 about the window's centre mirrors the web into the right corner, so the
        // threads are worked out for the left corner only.
        c.with({.about = window.centre(), .scaleX = side}, [&] {
            const Point corner = window.at(0, 0).moved(2, 2);
            for (int thread = 0; thread < 4; ++thread) {
                // Four steps of 22.5 degrees fill the quarter circle from 0 to 90. Each cross
                // thread bends through a point at 0.84 of its reach, so it sags towards the
                // corner: 48 dips towards about 40.
                const double from = thread * 22.5, to = from + 22.5;
                c.stroke(polyline({corner, corner.polar(56, from)}), white.alpha(0.45), 1);
                for (double reach : {18, 33, 48})
                    c.stroke(Path()
                                 .move(corner.polar(reach, from))
                                 .curve(corner.polar(reach * 0.84, from + 11), corner.polar(reach, to)),
                             white.alpha(0.45), 1);
            }
        });
    }
}

// The drawing outlives this call, so it captures by copy. A string_view copies only a pointer and
// a length, so the text itself has to last as long as the drawing; the literals passed below do.
// With the default tint of 0 the aura's tint is fully transparent.
Drawing monster(std::string_view picture, Color aura, double tint = 0) {
    return [=](Canvas& c) {
        glow(c, middle, 79, aura);
        emoji(c, picture, middle, 124, {.tint = aura.alpha(tint), .outline = aura.lighter(0.65)});
    };
}

// The fill needs at least two colour stops: the first lights the edge and the top of the letter,
// the second colours the glow and the end of the gradient.
Drawing letter(std::string_view name, const Paint& fill) {
    return [=](Canvas& c) {
        const Path shape = textShape(name, middle.moved(0, -5), {.size = 120, .face = Face::script});
        const Color light = fill.stops[0].color;
        // The widest stroke goes down first, then the narrow light one, then the fill, so a border
        // of each earlier pass stays visible.
        c.layer({.glow = 10, .glowColor = fill.stops[1].color}, [&] { c.stroke(shape, gloom, 14); });
        c.stroke(shape, light.lighter(0.6), 6);
        c.fill(shape, {light, fill.stops[1].color});
    };
}

} // namespace

const Recipe recipe([](Bakery& out) {
    // Designated initialisers have to keep the order in which Look declares its members. Naming
    // the two bars makes bakeRoom bake them as separate embedded pictures and leave them out of
    // the frame. The atlas it returns already holds the spin button and line numbers, and the
    // symbols below join them.
    Atlas& symbols = bakeRoom(out, {.room = "DiredozAzuro",
                                    .scene = castle,
                                    .material = masonry,
                                    .bar = dungeonWall,
                                    // Dark enough for the purple lines to show on it.
                                    .reel = [](Canvas& c, Rect face) { c.fill(face, 0x16222E); },
                                    .reelShade = 0x04070C,
                                    .trim = verdigris,
                                    .stud = [](Canvas& c, Point at) { bulb(c, at, 6, 1, 0x6CFFA8); },
                                    .dressing = cobwebs,
                                    .spinButton = purple,
                                    .topBarName = "SlotsTopMonsterBar",
                                    .bottomBarName = "SlotsBottomMonsterBar"});
    addSymbol(symbols, "Dragon", [](Canvas& c) {
        backing(c, starShape(middle, 71, 14, 0.88), 0xFF9A1E);
        emoji(c, "🐲", middle.moved(0, -5), 116, {.outline = gloom});
        jackpotTag(c);
    });
    addSymbol(symbols, "Ogre", monster("👹", 0xFF4A2A));
    addSymbol(symbols, "Alien", monster("👽", 0x5CF03A, 0.4));
    addSymbol(symbols, "Ghost", monster("👻", 0x6CD0FF));
    addSymbol(symbols, "Octopus", monster("🐙", 0xD060FF, 0.45));
    addSymbol(symbols, "Bat", [](Canvas& c) {
        glow(c, middle, 79, 0xFFE88A);
        // A pale disc 112 across sets off the dark bat, whose size of 140 lets the wings reach
        // past it.
        c.fill(circle(middle, 56), Paint{0xFFFBE0, 0xFFDC64}.radial());
        emoji(c, "🦇", middle, 140, {.outline = 0xFFF2B8});
    });
    addSymbol(symbols, "A", letter("A", orange));
    addSymbol(symbols, "K", letter("K", teal));
    addSymbol(symbols, "Q", letter("Q", pink));
    addSpecials(symbols, {.wild = "🧛", .scatter = "🔮", .bonus = "🃏", .trim = verdigris});
});
