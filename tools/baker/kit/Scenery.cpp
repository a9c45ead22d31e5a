/*
 * Paints lights and backgrounds, mostly from radial gradients that end fully clear, so they can be
 * laid over one another without visible edges. `backdrop` stacks the other effects inside a clip
 * and darkens the borders last. The scattered effects draw their places and sizes from a `Chance`
 * made from `seed`, and may cross the edge of their area, so callers clip where that matters.
 */
#include "kit/Scenery.h"

#include "kit/Chance.h"

#include <algorithm>
#include <cmath>

namespace baker {

void glow(Canvas& canvas, Point centre, double radius, Color color) {
    // Shares of the colour's own alpha, so a faint colour fades along the same curve as a strong
    // one.
    auto faded = [&](double share) { return color.alpha(color.a * share); };
    canvas.fill(circle(centre, radius),
                Paint{color, faded(0.82), faded(0.48), faded(0.2), faded(0.05), faded(0)}.radial());
}

void rays(Canvas& canvas, Point centre, double radius, Color color, int count, double turn) {
    // The two lone points centre the gradient whatever the turn.
    Path beams = Path().move(centre.moved(-radius, -radius)).move(centre.moved(radius, radius));
    for (int i = 0; i < count; ++i) {
        // Starting a quarter step early centres the first beam on straight up. With 18 beams each
        // is 10 degrees wide with a gap of 10, the first from -95 to -85.
        double from = turn - 90 + (i - 0.25) * 360 / count;
        beams.add(wedge(centre, 0, radius, from, from + 180.0 / count));
    }
    canvas.fill(beams, Paint{color, color.alpha(color.a * 0.6), color.alpha(0)}.radial());
}

void bokeh(Canvas& canvas, Rect area, Color color, int count, unsigned seed) {
    Chance chance(seed);
    // Sizes follow the area: 400 by 100 gives radii from 3 to 12.
    const double largest = std::sqrt(area.w * area.h) * 0.06;
    for (int i = 0; i < count; ++i) {
        const Point centre = chance.within(area);
        const double radius = largest * chance.between(0.25, 1);
        const Color light = color.alpha(color.a * chance.between(0.35, 1));
        canvas.fill(circle(centre, radius),
                    Paint{light, light.alpha(light.a * 0.7), light.alpha(0)}.radial());
    }
}

void vignette(Canvas& canvas, Rect area, double strength) {
    canvas.clip(area, [&] {
        // The gradient reaches 22% beyond each side, so its darkest part falls outside the clip
        // and the edges get a softer shade.
        canvas.fill(area.inset(-area.w * 0.22, -area.h * 0.22),
                    Paint{clear, clear, black.alpha(strength * 0.3), black.alpha(strength)}.radial());
    });
}

void backdrop(Canvas& canvas, Rect area, const Palette& palette, unsigned seed) {
    const Point sun = area.at(0.5, 0.4);
    const double span = std::max(area.w, area.h);
    canvas.clip(area, [&] {
        canvas.fill(area, {palette.top, palette.bottom});
        glow(canvas, sun, span * 0.5, palette.light.alpha(0.3));
        rays(canvas, sun, span * 0.8, palette.light.lighter(0.4).alpha(0.15));
        bokeh(canvas, area, palette.light.alpha(0.36), 28, seed);
    });
    vignette(canvas, area, 0.42);
}

void confetti(Canvas& canvas, Rect area, int count, unsigned seed) {
    Chance chance(seed);
    for (int i = 0; i < count; ++i) {
        const Point centre = chance.within(area);
        // Braced initialisers run from left to right, so the turn is drawn before the scale;
        // swapping the draws would change the picture for a given seed.
        canvas.with({.about = centre, .turn = chance.between(0, 180), .scale = chance.between(0.6, 1.2)},
                    [&] {
                        canvas.fill(i % 3 ? rounded(around(centre, 14, 7), 1.5) : circle(centre, 4),
                                    shaded(hue(i * 47)));
                    });
    }
}

} // namespace baker
