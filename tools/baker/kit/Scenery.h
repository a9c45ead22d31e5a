#pragma once

#include "kit/Canvas.h"
#include "kit/Palette.h"

namespace baker {

/// A round light that fades to nothing at `radius`.
void glow(Canvas& canvas, Point centre, double radius, Color color);
/// A sunburst that fades to nothing at `radius`. It repeats after turning 360 / `count` degrees.
void rays(Canvas& canvas, Point centre, double radius, Color color, int count = 18, double turn = 0);
/// Scattered lights out of focus.
void bokeh(Canvas& canvas, Rect area, Color color, int count = 24, unsigned seed = 1);
void vignette(Canvas& canvas, Rect area, double strength = 0.5);
/// Gradient, rays, bokeh and vignette in a palette's colours.
void backdrop(Canvas& canvas, Rect area, const Palette& palette, unsigned seed = 1);
void confetti(Canvas& canvas, Rect area, int count = 40, unsigned seed = 1);

} // namespace baker
