/*
 * Draws one ring of lamps and bakes it at 96 and 192 pixels. The measures are fractions of the
 * canvas width, so both sizes show the same picture.
 */
#include "kit/Kit.h"

using namespace baker;

namespace {

/// A ring of lamps that fade behind the brightest, for turning clockwise.
void spinner(Canvas& c) {
    constexpr int lamps = 12;
    const double size = c.width();
    c.stroke(circle(c.centre(), size * 0.36), Color(0x070B28, 0.6), size * 0.2);
    for (int i = 1; i <= lamps; ++i) {
        // The 1.0 keeps the division from truncating to 0. Strength runs from 1/12 to 1, and
        // squaring it makes the glow fade faster: lamp 6 glows at 0.7 * 0.25 = 0.175.
        const double strength = 1.0 * i / lamps;
        const Point place = c.centre().polar(size * 0.36, -90 + 360 * strength);
        glow(c, place, size * 0.135, sunlight.alpha(0.7 * strength * strength));
        c.fill(circle(place, size * lerp(0.03, 0.072, strength)),
               Color(0xF2A20C, 0.45).mixed(0xFFF8D0, strength));
    }
}

const Recipe recipe([](Bakery& out) {
    out.pictureAt("Embedded/Loading.png", 96, 96, spinner);
    out.pictureAt("Embedded/Loading_hd.png", 192, 192, spinner);
});

} // namespace
