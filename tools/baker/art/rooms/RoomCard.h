/*
 * Paints a room's scene into any rectangle, measured in fractions of it, so that one drawing
 * serves several sizes. `scene` lays down the backdrop, lets `scenery` add what suits the room's
 * palette, and then puts emblems, glints and title on top. The random parts use fixed seeds.
 */
#pragma once

#include "kit/Kit.h"

/// The picture that stands for a room, on its lobby icon and while it loads.
namespace baker::roomcard {

inline void bunting(Canvas& c, Rect area) {
    const double width = area.w / 12;
    // A point on the cord, `i` twelfths along. The sine is 0 at 0, 6 and 12, where the cord hangs
    // highest, and its absolute value makes two equal bows, deepest at 3 and 9 with 0.02 + 0.07 =
    // 0.09 of the height.
    auto cord = [&](double i) { return area.at(i / 12, 0.02 + 0.07 * std::abs(std::sin(i * pi / 6))); };
    c.layer({.shadow = 3}, [&] {
        for (int i = 0; i < 12; ++i) {
            c.fill(polygon({cord(i + 0.05), cord(i + 0.95), cord(i + 0.5).moved(0, width * 0.9)}),
                   i % 3 == 0   ? red
                   : i % 3 == 1 ? yellow
                                : blue);
            c.stroke(polyline({cord(i), cord(i + 1)}), cream, 1.5);
        }
    });
}

/// Rolling ground or water from `level`, a fraction of the height, downwards.
inline void swell(Canvas& c, Rect area, double level, double crests, double height, const Paint& paint) {
    // Starts along the bottom from right to left, so that the wave, added from left to right, ends
    // above the first point and the fill closes the shape. `level` also shifts the wave's phase,
    // which keeps two swells at different levels out of step.
    Path ground = polyline({area.at(1, 1), area.at(0, 1)});
    for (int i = 0; i <= 120; ++i)
        ground.line(area.at(i / 120.0, level + height * std::sin(i / 120.0 * crests * 2 * pi + level * 40)));
    c.fill(ground, paint);
}

inline void skyline(Canvas& c, Rect area) {
    Chance chance(4);
    for (double x = area.x; x < area.right(); x += area.w / 13) {
        const double top = area.at(0, chance.between(0.62, 0.78)).y;
        // The extra 0.5 overlaps the next block, so no seam shows between them.
        c.fill(Rect{x, top, area.w / 13 + 0.5, area.bottom() - top}, {0xB0260E, 0x5C0C0C});
        // Twelve places in two columns and six rows, about half of them lit. `pane / 2` must stay
        // an integer division: pane 5 gives column 1 and row 2.
        for (int pane = 0; pane < 12; ++pane)
            if (chance.below(2))
                c.fill(Rect{x + area.w * (0.016 + pane % 2 * 0.03), top + area.h * (0.025 + pane / 2 * 0.05),
                            area.w * 0.014, area.h * 0.024},
                       sunlight.alpha(0.5));
    }
}

inline void moon(Canvas& c, Point centre, double radius, Color color) {
    glow(c, centre, radius * 2, color.alpha(0.6));
    c.fill(circle(centre, radius), {color.lighter(0.7), color});
    // The angle also sets the size, so the spots differ: 200 degrees gives 0.12 of the radius, 20
    // degrees 0.075.
    for (double degrees : {200.0, 310.0, 20.0, 250.0})
        c.fill(circle(centre.polar(radius * 0.72, degrees), radius * (0.07 + degrees / 4000)),
               color.darker(0.4).alpha(0.2));
}

// Chooses by the palette's name. A room that matches none of the four gets the moon over hills in
// its own colours, so a new palette works without a branch here.
inline void scenery(Canvas& c, Rect area, const Palette& room) {
    const Point hero = area.at(0.5, 0.4);
    if (room.name == fruitPalette.name) {
        bunting(c, area);
    } else if (room.name == comicPalette.name) {
        c.fill(starShape(hero, area.h * 0.44, 14, 0.7), Paint{0xFFFBD8, Color(0xFFE04A, 0.75)}.radial());
        skyline(c, area);
    } else if (room.name == partyPalette.name) {
        confetti(c, area, 44, 2);
    } else if (room.name == islandPalette.name) {
        glow(c, area.at(0.86, 0.15), area.h * 0.26, 0xFFF6C0);
        c.fill(circle(area.at(0.86, 0.15), area.h * 0.08), {0xFFFDE8, 0xFFE25A});
        swell(c, area, 0.62, 7, 0.01, {0x5CE4EA, 0x0C78B8});
        swell(c, area, 0.74, 5, 0.014, {0x20A8D8, 0x063C7C});
    } else {
        moon(c, hero.moved(0, -area.h * 0.03), area.h * 0.31, room.light.lighter(0.45));
        swell(c, area, 0.66, 1.5, 0.035, {room.top.darker(0.5), room.dark});
    }
}

/// Fills `area`; the caller clips and frames it.
inline void scene(Canvas& c, Rect area, const Palette& room) {
    backdrop(c, area, room, room.title.size());
    scenery(c, area, room);
    // Darkens the lower part after the scenery but before the emblems and title, which therefore
    // stay bright.
    c.fill(Rect{area.x, area.at(0, 0.6).y, area.w, area.h * 0.4}, {clear, room.dark.alpha(0.45)});
    emoji(c, room.emblems[1], area.at(0.17, 0.48), area.h * 0.33, {.turn = -10});
    emoji(c, room.emblems[2], area.at(0.83, 0.48), area.h * 0.33, {.turn = 10});
    // Drawn after its two neighbours, so the main emblem overlaps them. The palette must supply at
    // least three emblems.
    emoji(c, room.emblems[0], area.at(0.5, 0.41), area.h * 0.54);
    for (Point glint : {area.at(0.09, 0.24), area.at(0.72, 0.22), area.at(0.93, 0.68)})
        sparkle(c, glint, area.h * 0.04, 0xFFF4C8);
    title(c, room.title, area.at(0.5, 0.83), area.h * 0.21, area.w * 0.9);
}

} // namespace baker::roomcard
