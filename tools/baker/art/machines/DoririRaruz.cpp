// Zombies, in a graveyard behind a rusty barricade.

#include "Cabinet.h"
#include "Materials.h"
#include "Zombies.h"
#include "art/rooms/RoomCard.h"

using namespace baker;
using namespace baker::machine;

namespace {

constexpr Color soil{0x120C18};
constexpr Paint slime{0xE4FF6A, 0x8CDC1E, 0x4AA010};

// The bars stand 19 apart, and sines of their x shift each tip up to 4 sideways and 6 up or down.
// With no random numbers in it, the fence comes out equally ragged on every bake. A bar's foot
// stays at `top` + 110 however its tip moves.
void railings(Canvas& c, double top) {
    for (double x = 6; x < stage.w; x += 19) {
        const Point tip{x + 4 * std::sin(x * 3), top + 6 * std::sin(x)};
        c.stroke(polyline({{x, top + 110}, tip}), soil, 3.5);
        c.fill(polygon({tip.moved(-5, 2), tip.moved(0, -13), tip.moved(5, 2)}), soil);
    }
    c.fill(Path(Rect{0, top + 20, stage.w, 4}).add(Rect{0, top + 66, stage.w, 4}), soil);
}

// Painted from far to near, so the order of calls is the depth. The second swell must follow the
// railings, as it is the ground in front of them, and the gravestone and the zombie come after it
// to stand on it.
void graveyard(Canvas& c) {
    c.fill(stage, {0x1C0E30, 0x4A2458, 0x8CA03A, 0x1C1228});
    starrySky(c, {0, 94, 1280, 196}, 90);
    roomcard::moon(c, {52, 168}, 56, 0xE8FF9A);
    roomcard::swell(c, stage, 0.62, 3.5, 0.025, {0x3A4028, soil});
    bareTree(c, {18, 520}, 122, -84, 5, soil);
    emoji(c, "🏚️", {1240, 392}, 130, {.tint = Color(0x24142C, 0.55), .shadow = false});
    railings(c, 440);
    roomcard::swell(c, stage, 0.745, 6, 0.008, {0x34421C, soil});
    for (double x : {30, 1250})
        c.soft(ellipse(around({x, 540}, 240, 40)), Color(0xCCFF52, 0.3), 18);
    emoji(c, "🪦", {50, 540}, 90, {.turn = -7});
    emoji(c, "🧟", {1232, 538}, 100, {.glow = Color(0xCCFF52, 0.5)});
    // Size and tilt both come from the bat's place: the one at (1214, 150) is 62 - 150 / 8 = 43.25
    // large and turned by -16, while the lowest, at y 262, shrinks to 29.25.
    for (Point bat : {Point{1214, 150}, Point{1252, 204}, Point{1222, 262}})
        emoji(c, "🦇", bat, 62 - bat.y / 8,
              {.turn = bat.x - 1230, .tint = soil, .shadow = false, .glow = Color(0xCCFF52, 0.4)});
}

void rustySteel(Canvas& c, Rect area) {
    courses(c, area, 216, 97, 0x66706C);
    stains(c, area, Color(0x9A4A14, 0.5), 4);
}

// A course as high as the area leaves room for one row only, so the bar is a single line of plates
// 256 wide, without the half-plate shift that a second row would get.
void barricade(Canvas& c, Rect area) {
    courses(c, area, 256, area.h, 0x2C2C32);
    stains(c, area, Color(0x7A3A12, 0.3), 2);
}

/// Slime that runs down from a ledge.
void ooze(Canvas& c, Rect ledge, unsigned seed) {
    Chance chance(seed);
    // Strip and drips are gathered into one path and filled once, so the slime's gradient runs
    // over the whole shape. A drip is 9 wide and starts before `right() - 12`, which keeps it
    // under the strip. Drips are at least 11 long, 3 more than the strip is high, so `ledge.h`
    // must not be less than 11.
    c.layer(ledge.inset(-8), {.shadow = 2, .outline = 1, .outlineColor = 0x24500A}, [&] {
        Path goo = rounded({ledge.x, ledge.y, ledge.w, 8}, 4);
        for (double x = ledge.x + 4; x < ledge.right() - 12; x += chance.between(9, 24))
            goo.add(rounded({x, ledge.y, 9, chance.between(11, ledge.h)}, 4.5));
        c.fill(goo, slime);
    });
}

void warnings(Canvas& c) {
    const Rect tape{cabinet.x + 24, cabinet.y - 3, cabinet.w - 48, 13};
    // The clip is needed because leaning stripes start and end outside the tape: over a height of
    // 13 with a lean of -1 they drift 13 sideways.
    c.clip(tape, [&] {
        c.fill(tape, yellow);
        stripes(c, tape, 14, -1, 0x1A1614);
    });
    // The x also serves as the seed, so the four ledges drip differently from each other but alike
    // on every bake.
    for (double x : {164, 500, 716, 1030})
        ooze(c, {x, 77, 88, 30}, static_cast<unsigned>(x));
}

// The lambda copies the paint but only the view of the name, so the text behind `name` has to
// outlive the drawing. The string literals passed below do.
Drawing letter(std::string_view name, const Paint& fill) {
    return [=](Canvas& c) {
        c.layer({.shadow = 3, .outline = 4, .outlineColor = zombies::outline}, [&] {
            Path shape = textShape(name, middle.moved(0, -10), {.size = 124});
            const Rect bounds = shape.bounds();
            c.fill(shape, fill);
            // Each drip starts about 4 above the letter's bottom edge, so that it grows out of the
            // ink. A length of 24 puts its centre 8 below the edge, and it reaches from -4 to 20.
            // It takes the last colour of the fill.
            for (auto [across, length] : {std::pair{0.09, 24}, {0.2, 14}, {0.8, 19}})
                c.fill(rounded(around(bounds.at(across, 1).moved(0, length / 2 - 4), 7, length), 3.5),
                       fill.last());
        });
    };
}

} // namespace

const Recipe recipe([](Bakery& out) {
    Atlas& symbols =
        bakeRoom(out, {.room = "DoririRaruz",
                       .scene = graveyard,
                       .material = rustySteel,
                       .bar = barricade,
                       .reel =
                           [](Canvas& c, Rect face) {
                               c.fill(face, 0xC4CCA8);
                               // Seeding with the reel's own x gives reels at different places
                               // different grime.
                               stains(c, face, Color(0x4A6420, 0.16), static_cast<unsigned>(face.x));
                           },
                       .reelShade = 0x242C18,
                       .trim = silver,
                       .stud = [](Canvas& c, Point at) { rivet(c, at); },
                       .dressing = warnings});
    // A `Zombie` can be called with a canvas, so it passes as a drawing, and its table name
    // becomes the symbol's name.
    for (const auto& [name, zombie] : zombies::all)
        addSymbol(symbols, name, zombie);
    addSymbol(symbols, "A", letter("A", red));
    addSymbol(symbols, "K", letter("K", slime));
    addSpecials(symbols, {.wild = "🧠", .scatter = "☣️", .bonus = "⚰️"});
});
