#pragma once

#include "kit/Canvas.h"

namespace baker {

/// Pixels to one unit of drawing under the current transform.
double zoomOf(cairo_t* cairo);

/// How far beyond its ink an effect can paint.
double reachOf(const Effect& effect);

/// The smallest rectangle of an ARGB image's pixels that holds all its ink; empty when it has none.
Rect inkOf(cairo_surface_t* image);

/// Paints a finished group with its effect. Works on the inked part only.
void compose(cairo_t* cairo, cairo_surface_t* group, const Effect& effect);

} // namespace baker
