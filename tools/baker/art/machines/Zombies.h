/*
 * Draws a set of comic zombie heads as reel symbols and keeps them in a table that a room can loop
 * over. A table entry holds three colours and a function for the outfit, and calling the entry
 * paints the symbol: ground, clothes, the common face, then the outfit over it. The shapes share
 * one look through `inked`, which gives them a dark border. The outfits use fixed coordinates that
 * fit the face, so moving an eye, the mouth or the head means going through the outfits too.
 */
#pragma once

#include "Symbols.h"

/// The seven zombies: one head, told apart by ground, skin, clothes and what they wear on top.
namespace baker::machine::zombies {

inline constexpr Color outline{0x161A10};

// The line is 5 wide and drawn first, so the fill hides its inner half and 2.5 remain outside the
// shape. Shapes inked later cover the borders of earlier ones, so the order of calls decides what
// lies in front.
inline void inked(Canvas& c, const Path& shape, const Paint& fill) {
    c.stroke(shape, outline, 5);
    c.fill(shape, fill);
}

inline void face(Canvas& c, Color skin) {
    // The ears come before the head, which covers their inner halves.
    for (double x : {39, 121})
        inked(c, circle({x, 84}, 8), skin.darker(0.15));
    inked(c,
          Path()
              .move({80, 32})
              .curve({132, 32}, {124, 92}, {112, 110})
              .curve({102, 130}, {58, 130}, {48, 110})
              .curve({36, 92}, {28, 32}, {80, 32}),
          shaded(skin));
    // The pupil has a fixed radius of 3.4 and is shifted by `gaze`. The shift must stay below
    // `radius` - 3.4 to keep it inside the white: the smaller eye allows 5.6 and uses about 2.8.
    auto eye = [&](Point at, double radius, Point gaze) {
        c.fill(circle(at.moved(0, 2), radius + 4), Color(0x3A1C4A, 0.4));
        c.stroke(circle(at, radius), outline, 3);
        c.fill(circle(at, radius), {0xFFFFFF, 0xF2EBB0});
        c.fill(circle(at.moved(gaze.x, gaze.y), 3.4), outline);
    };
    eye({63, 77}, 13, {-3, 1});
    eye({98, 79}, 9, {2, -2});
    for (double x : {77, 84})
        c.fill(ellipse(around({x, 94}, 3.5, 6)), outline);
    const Path mouth =
        Path().move({61, 105}).curve({80, 99}, {100, 102}).curve({99, 120}, {68, 122}, {61, 105});
    c.fill(mouth, 0x4A0A1C);
    // The teeth are plain boxes that reach past the lips, so they are cut to the mouth. The
    // outline follows after the clip and covers the cut edges.
    c.clip(mouth, [&] {
        for (Rect tooth : {Rect{67, 99, 8, 10}, Rect{86, 98, 8, 10}, Rect{77, 112, 7, 8}})
            c.fill(rounded(tooth, 2), cream);
    });
    c.stroke(mouth, outline, 2.5);
    c.stroke(polyline({{104, 96}, {116, 88}}), outline, 1.6);
    for (Point stitch : {Point{107, 94}, Point{113, 90}})
        c.stroke(polyline({stitch.moved(-2, -3), stitch.moved(2, 3)}), outline, 1.6);
}

// The table below fills the fields by position, so their order must not change without it.
struct Zombie {
    Color ground, skin, clothes;
    // Called without a check, so each entry needs a function here.
    void (*outfit)(Canvas&);
    bool paysJackpot = false;

    // Being callable with a canvas lets an entry be used directly as a symbol's drawing.
    void operator()(Canvas& c) const {
        const Path frame = rounded(tile, 16);
        backing(c, frame, ground, silver);
        // The clothes are an ellipse that reaches down to y 198, far below the cell, and the clip
        // ends them at 146.5. The inset of 2.5 is half the width of the trim, so the trim's inner
        // half stays uncovered.
        c.clip(rounded(tile.inset(2.5), 14), [&] {
            inked(c, ellipse({22, 118, 116, 80}), shaded(clothes));
            face(c, skin);
            outfit(c);
        });
        // Drawn outside the clip, because the tag reaches down to 150.5 and would lose its lower
        // edge.
        if (paysJackpot)
            jackpotTag(c);
    }
};

inline void bareBrain(Canvas& c) {
    // The lobes overlap, and the middle one is last so that it lies on top.
    for (Point lobe : {Point{56, 44}, Point{104, 44}, Point{70, 33}, Point{91, 33}, Point{80, 44}}) {
        inked(c, circle(lobe, 13), pink);
        c.stroke(
            Path().move(lobe.moved(-7, 2)).curve(lobe.moved(-3, -10), lobe.moved(2, 9), lobe.moved(7, -3)),
            0x8C1450, 1.8);
    }
}

inline void bandanna(Canvas& c) {
    // The loose ends are inked before the cloth, which then covers the place where they join it.
    inked(c, polygon({{118, 54}, {142, 46}, {134, 60}, {141, 76}}), red);
    inked(c, Path().move({38, 62}).curve({36, 16}, {124, 16}, {122, 62}).curve({80, 50}, {38, 62}), red);
    for (Point dot : {Point{56, 46}, Point{72, 37}, Point{88, 46}, Point{103, 41}})
        c.fill(circle(dot, 3), white);
    // Both lines fall towards the nose, which gives the face a scowl.
    c.stroke(polyline({{50, 61}, {75, 69}}).add(polyline({{88, 71}, {109, 64}})), outline, 5);
    c.stroke(circle({37, 96}, 6), gold, 3);
}

inline void dummy(Canvas& c) {
    c.stroke(Path().move({80, 34}).curve({62, 16}, {98, 12}, {90, 26}), 0x8A4A14, 5);
    // The shield covers the mouth that `face` has drawn. The ring is stroked twice, 7 dark and
    // then 4 yellow, which leaves a border of 1.5 on either side.
    inked(c, ellipse({58, 99, 44, 22}), blue);
    inked(c, circle({80, 110}, 5), yellow);
    c.stroke(circle({80, 122}, 10), outline, 7);
    c.stroke(circle({80, 122}, 10), yellow, 4);
}

inline void wig(Canvas& c) {
    for (double x : {35, 125})
        for (double y : {104, 88, 72, 56})
            inked(c, rounded(around({x, y}, 22, 14), 7), silver);
    // Taken from the outside in, so the middle curl ends up in front. The height makes an arch:
    // 42.5 at x 50, 38.75 at 65 and 35 at 80.
    for (double x : {50, 110, 65, 95, 80})
        inked(c, circle({x, 35 + std::abs(x - 80) * 0.25}, 13), snow);
    for (double side : {-1, 1})
        inked(c, polygon({{80, 128}, {80 + side * 9, 128}, {80 + side * 15, 148}, {80 + side * 2, 148}}),
              snow);
}

inline void nurseCap(Canvas& c) {
    // The side is -1 or 1 and mirrors the lock of hair about x 80. Both halves start from (80,
    // 36), under the cap that is inked next.
    for (double side : {-1, 1})
        inked(c,
              Path()
                  .move({80, 36})
                  .curve({80 + side * 58, 22}, {80 + side * 50, 80}, {80 + side * 54, 112})
                  .curve({80 + side * 36, 100}, {80 + side * 36, 64})
                  .curve({80 + side * 12, 60}, {80, 36}),
              orange);
    inked(c, polygon({{48, 22}, {80, 16}, {112, 22}, {106, 46}, {54, 46}}), snow);
    c.fill(Path(around({80, 32}, 20, 7)).add(around({80, 32}, 7, 20)), 0x17A85A);
}

inline void mohawk(Canvas& c) {
    inked(c,
          polygon({{58, 48},
                   {42, 22},
                   {62, 31},
                   {62, 12},
                   {75, 26},
                   {83, 8},
                   {90, 26},
                   {104, 13},
                   {101, 32},
                   {119, 25},
                   {102, 48},
                   {80, 56}}),
          pink);
    // The lenses reach from 44 to 78 and from 82 to 116, which puts them over the two uneven eyes.
    for (double x : {44, 82})
        inked(c, Path().move({x, 68}).line({x + 34, 68}).curve({x + 34, 96}, {x, 96}, {x, 68}),
              {0x8232D2, 0x14102A});
    c.stroke(polyline({{52, 80}, {60, 72}}).add(polyline({{90, 80}, {98, 72}})), white.alpha(0.8), 2.5);
    for (double x : {44, 62, 80, 98, 116})
        c.fill(circle({x, 138}, 3.5), silver);
}

inline void peakedCap(Canvas& c) {
    inked(c, polygon({{28, 36}, {80, 15}, {132, 36}, {118, 54}, {42, 54}}), {0x3C64D0, 0x14246C});
    // The peak follows the crown and overlaps its lower border, so it seems to stand out in front.
    inked(c, Path().move({40, 54}).line({120, 54}).curve({112, 70}, {48, 70}, {40, 54}),
          {0x444C64, 0x0C0C18});
    star(c, {80, 37}, 13);
    star(c, {110, 138}, 8);
}

// The names are what the room adds the symbols under. Only the first entry sets the last field;
// the others leave it out and keep false, so they get no jackpot tag.
inline constexpr std::pair<const char*, Zombie> all[] = {
    {"protagonist", {0xFFB81E, 0x7CC83A, 0x8A5A2C, bareBrain, true}},
    {"rowdy", {0x8A5A34, 0x5CA85A, 0x2C2C34, bandanna}},
    {"baby", {0xFF8CC4, 0xB4E47C, 0xFFF0A0, dummy}},
    {"lawyer", {0xA01C2C, 0x8CB894, 0x1C1C28, wig}},
    {"nurse", {0x1CC0B8, 0xA4D46C, 0xF0F4F8, nurseCap}},
    {"rockStar", {0x3C3458, 0x84C8A8, 0x14101C, mohawk}},
    {"cop", {0x8CC4F4, 0x6CB44C, 0x24409C, peakedCap}}};

} // namespace baker::machine::zombies
