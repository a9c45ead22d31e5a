#pragma once

#include "kit/Canvas.h"
#include "kit/Palette.h"

namespace baker {

/// A faceted five-tipped star.
void star(Canvas& canvas, Point centre, double radius, Color color = 0xFFCE2E);
/// A four-tipped glint of light.
void sparkle(Canvas& canvas, Point centre, double radius, Color color = white);
/// Scattered glints. Each twinkles once as `t` runs from 0 to 1.
void sparkles(Canvas& canvas, Rect area, int count, double radius = 14, double t = 0, unsigned seed = 1);

/// A casino chip, seen from above.
void chip(Canvas& canvas, Point centre, double radius, Color color = 0xDE2630);
/// `count` chips seen from the side, the lowest centred on `base`.
void chipStack(Canvas& canvas, Point base, double radius, int count, Color color = 0xDE2630);
/// A gold coin, turned `spin` degrees about its upright axis.
void coin(Canvas& canvas, Point centre, double radius, double spin = 0);

/// A lamp from dark (0) to `lit` (1), when its light reaches three radii.
void bulb(Canvas& canvas, Point centre, double radius, double lit = 1, Color color = sunlight);
/// Lamps about `gap` apart along a path. With `phase` 0 or 1 every other one is lit, with -1 all.
void bulbs(Canvas& canvas, const Path& along, double gap, double radius, int phase = -1,
           Color color = sunlight);

/// A slanted band of light on the ink already drawn; it crosses `area` as `t` runs from 0 to 1.
void shine(Canvas& canvas, Rect area, double t, double strength = 0.7);

enum class Sign { plus, minus, tick, left, right, up, down };

/// A bold outlined mark for a button, `size` across.
void sign(Canvas& canvas, Sign which, Point centre, double size, Color outline = ink,
          const Paint& fill = snow);

} // namespace baker
