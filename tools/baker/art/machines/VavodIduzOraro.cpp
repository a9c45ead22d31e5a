// Treasure island, from the beach.

#include "Beach.h"
#include "Cabinet.h"
#include "Materials.h"
#include "Symbols.h"
#include "art/rooms/RoomCard.h"

using namespace baker;
using namespace baker::machine;

namespace {

// The sky's last colour is reached at 0.48, the same share at which the sea begins, so the
// gradient ends at the horizon. Move one and the other has to follow. Rays, glow and disc of the
// sun share the centre (1232, 138) in the same way.
void beach(Canvas& c) {
    c.fill(stage, Paint(0x1C8CE8).then(0.48, 0xC4F2FF).then(1, 0xC4F2FF));
    rays(c, {1232, 138}, 260, white.alpha(0.4), 14);
    glow(c, {1232, 138}, 90, 0xFFF6C0);
    c.fill(circle({1232, 138}, 32), {0xFFFDE8, 0xFFE25A});
    for (Point cloud : {Point{30, 112}, Point{1262, 226}, Point{420, 150}, Point{860, 200}})
        emoji(c, "☁️", cloud, 92, {.tint = white.alpha(0.6), .shadow = false});
    roomcard::swell(c, stage, 0.48, 1, 0, {0x0C78C8, 0x5CE8E0, 0x5CE8E0});
    emoji(c, "⛵", {1228, 326}, 84, {.shadow = false});
    // Each wave's paint fades from faint white to nothing within its first 0.05, so only the crest
    // shows and the water below it keeps its colour.
    for (double level : {0.52, 0.57, 0.62})
        roomcard::swell(c, stage, level, 22, 0.004, Paint(white.alpha(0.4)).then(0.05, white.alpha(0)));
    // This white is the foam: the sand, painted next, starts slightly lower and covers all but a
    // strip of it.
    roomcard::swell(c, stage, 0.675, 7, 0.01, white.alpha(0.85));
    roomcard::swell(c, stage, 0.695, 5, 0.008, {0xFFEDB8, 0xE0A858});
    palm(c, {26, 556}, {58, 212});
    treasureChest(c, {1230, 540});
    emoji(c, "🦀", {66, 562}, 50);
}

// Strands are 8 apart and turned by 35 degrees about their own centres, each laid over the one
// before, which makes the twist. Only the start, the width and y of `along` count; its height
// isn't read.
void rope(Canvas& c, Rect along) {
    for (double x = along.x; x < along.right(); x += 8)
        c.with({.about = {x, along.y}, .turn = 35}, [&] {
            const Path strand = ellipse(around({x, along.y}, 8, 13));
            c.fill(strand, {0xFBE8B4, 0xB8863C});
            c.stroke(strand, Color(0x4A2408, 0.7), 1);
        });
}

void parchment(Canvas& c, Rect face) {
    c.fill(face, 0xFCEFC8);
    // The reel's x is the seed, so reels side by side don't show the same spots.
    stains(c, face, Color(0xC8903C, 0.12), static_cast<unsigned>(face.x));
}

// Everything is drawn upright and the canvas is turned as a whole, so the numbers below can be
// read as if the map lay straight.
void treasureMap(Canvas& c) {
    c.with({.about = middle, .turn = -7}, [&] {
        const Rect sheet = around(middle, 112, 100);
        plate(c, sheet,
              {.fill = {0x6CD8E0, 0x2C9CC8}, .radius = 4, .rim = 2.5, .rimFill = cocoa, .gloss = 0});
        const Path island = Path()
                                .move({42, 96})
                                .curve({28, 60}, {62, 66}, {70, 50})
                                .curve({90, 28}, {130, 44}, {120, 78})
                                .curve({128, 122}, {92, 104}, {76, 116})
                                .curve({52, 126}, {42, 96});
        // The line goes under the green fill, which hides its inner half, so 3.5 of the 7 remain
        // as a beach around the island.
        c.stroke(island, 0xFFEDB8, 7);
        c.fill(island, {0xA6DC5A, 0x62B030});
        // The footprints start at the lower left and end at (76, 77), short of the cross at (99,
        // 68).
        for (Point step : {Point{54, 103}, Point{64, 102}, Point{70, 94}, Point{69, 84}, Point{76, 77}})
            c.fill(circle(step, 2.8), cocoa);
        // A plus turned by 45 degrees makes the cross.
        c.with({.about = {99, 68}, .turn = 45}, [&] { sign(c, Sign::plus, {99, 68}, 38, cocoa, red); });
        // The rolled ends come last to cover the sheet's left and right edges. At 118 against the
        // sheet's 100, they stick out by 9 above and below.
        for (double x : {sheet.x, sheet.right()})
            plate(c, around({x, middle.y}, 19, 118),
                  {.fill = Paint{0xC8903C, 0xFFF2C8, 0xB87C30}.across(),
                   .radius = 8,
                   .rim = 2.5,
                   .rimFill = cocoa,
                   .gloss = 0});
    });
}

Drawing letter(std::string_view name, const Paint& fill) {
    return [=](Canvas& c) {
        // The borders are built from wide to narrow, with the fill on top hiding their inner
        // halves. That leaves 1.5 of cocoa next to the letter, then gold out to 5, then the
        // layer's own cocoa outline of 2.
        c.layer({.shadow = 3, .outline = 2, .outlineColor = cocoa}, [&] {
            const Path shape = textShape(name, middle.moved(0, -3), {.size = 128, .face = Face::script});
            c.stroke(shape, gold, 10);
            c.stroke(shape, cocoa, 3);
            c.fill(shape, fill);
        });
    };
}

} // namespace

const Recipe recipe([](Bakery& out) {
    // The atlas that the symbols go into is made here, so this call has to stand before all of
    // them.
    Atlas& symbols = bakeRoom(out, {.room = "VavodIduzOraro",
                                    .scene = beach,
                                    .material = [](Canvas& c, Rect area) { planks(c, area, 32.3, 0xB87838); },
                                    .bar = [](Canvas& c, Rect area) { planks(c, area, 38, 0x5A3216); },
                                    .reel = parchment,
                                    .reelShade = 0x9A5E24,
                                    .stud = [](Canvas& c, Point at) { coin(c, at, 11); },
                                    .dressing =
                                        [](Canvas& c) {
                                            // The strands go on while x is less than the cabinet's
                                            // right side minus 22. With steps of 8 the last centre
                                            // falls 22 to 30 short of that side, which matches the
                                            // 26 left free at the start.
                                            rope(c, {cabinet.x + 26, 85, cabinet.w - 48, 0});
                                        },
                                    .spinButton = teal,
                                    .topBarName = "VezazIzadTopBar",
                                    .bottomBarName = "VezazIzadBottomBar"});
    addSymbol(symbols, "MoneyBag", [](Canvas& c) {
        // The star goes first as the ground, then the bag, lifted by 7 to make room for the tag
        // across its foot.
        backing(c, starShape(middle, 71, 16, 0.9), 0x14A89A);
        emoji(c, "💰", middle.moved(0, -7), 112, {.outline = cocoa});
        jackpotTag(c);
    });
    addSymbol(symbols, "PirateFlag", sticker("🏴‍☠️", white));
    addSymbol(symbols, "Parrot", sticker("🦜", cocoa));
    addSymbol(symbols, "Map", treasureMap);
    addSymbol(symbols, "Compass", sticker("🧭", cocoa));
    addSymbol(symbols, "Anchor", sticker("⚓", ink));
    addSymbol(symbols, "A", letter("A", red));
    addSymbol(symbols, "K", letter("K", blue));
    addSymbol(symbols, "Q", letter("Q", green));
    addSpecials(symbols, {.wild = "🏝️", .scatter = "🐚", .bonus = "⛏️"});
});
