#pragma once

#include "kit/Kit.h"

/// Patterns that cover an area; the caller clips them.
namespace baker::machine {

/// Bands `width` wide and as far apart, leaning `lean` to the right for each pixel downwards.
inline void stripes(Canvas& c, Rect area, double width, double lean, const Paint& paint) {
    const double drift = area.h * lean;
    Path bands;
    for (double x = area.x - std::abs(drift); x < area.right() + std::abs(drift); x += 2 * width)
        bands.add(polygon({{x, area.y},
                           {x + width, area.y},
                           {x + width + drift, area.bottom()},
                           {x + drift, area.bottom()}}));
    c.fill(bands, paint);
}

/// Printer's dots whose radius runs from `top` to `bottom`.
inline void halftone(Canvas& c, Rect area, double gap, double top, double bottom, Color color) {
    for (int row = 0; row * gap / 2 <= area.h; ++row) {
        const double down = row * gap / 2;
        Path dots;
        for (double x = area.x + row % 2 * gap / 2; x < area.right() + gap; x += gap)
            dots.add(circle({x, area.y + down}, lerp(top, bottom, down / area.h)));
        c.fill(dots, color);
    }
}

/// Courses of bricks, stones or planks, no two of quite the same shade.
inline void courses(Canvas& c, Rect area, double width, double height, Color color) {
    Chance chance(7);
    c.fill(area, color.darker(0.7));
    for (int row = 0; row * height < area.h; ++row) {
        for (double x = area.x - row % 2 * width / 2; x < area.right(); x += width) {
            const Color shade = color.darker(chance.between(0, 0.25));
            c.fill(rounded(Rect{x, area.y + row * height, width, height}.inset(1), 3),
                   Paint(shade.lighter(0.22)).then(0.15, shade).then(1, shade.darker(0.22)));
        }
    }
}

inline void planks(Canvas& c, Rect area, double height, Color color) {
    courses(c, area, 430, height, color);
    Chance chance(3);
    for (int i = 0; i < area.w * area.h / 700; ++i) {
        const Point from = chance.within(area);
        const double length = chance.between(30, 110);
        c.stroke(
            Path().move(from).curve(from.moved(length / 2, chance.between(-4, 4)), from.moved(length, 0)),
            black.alpha(0.14), 1);
    }
}

/// Soft patches of rust, moss or age.
inline void stains(Canvas& c, Rect area, Color color, unsigned seed = 1) {
    Chance chance(seed);
    for (int i = 0; i < area.w * area.h / 2400; ++i) {
        const Point centre = chance.within(area);
        glow(c, centre, chance.between(6, 34), color);
    }
}

inline void rivet(Canvas& c, Point centre, const Paint& metal = silver) {
    disc(c, centre, 6, {.fill = metal, .rim = 1, .rimFill = black.alpha(0.6), .gloss = 0.6});
}

inline void starrySky(Canvas& c, Rect area, int count) {
    Chance chance(5);
    for (int i = 0; i < count; ++i) {
        const Point centre = chance.within(area);
        sparkle(c, centre, chance.between(2, 6), white.alpha(0.8));
    }
}

/// A leafless tree that forks `forks` times.
inline void bareTree(Canvas& c, Point foot, double length, double degrees, int forks, Color color) {
    const Point tip = foot.polar(length, degrees);
    c.stroke(Path().move(foot).curve(foot.polar(length / 2, degrees + (forks % 2 ? 16 : -16)), tip), color,
             1.5 + forks * forks * 0.8);
    if (forks == 0)
        return;
    bareTree(c, tip, length * 0.72, degrees - 26, forks - 1, color);
    bareTree(c, tip, length * 0.62, degrees + 31, forks - 1, color);
}

} // namespace baker::machine
