/*
 * Bends even progress from 0 to 1 into eased progress. Only the ease-in curves are written out;
 * `out` turns one around for the other end, and `inOut` joins half-size copies of both. `eased`
 * settles the ends and anything beyond them before it picks a curve.
 */
#include "engine/Ease.h"

namespace engine {

namespace {

using Curve = double (*)(double);

double quadIn(double t) {
    return t * t;
}

double cubicIn(double t) {
    return t * t * t;
}

// Below 0 until `t` passes overshoot / (overshoot + 1), which for 0.5 is the first third; exactly
// 1 at the end.
double drawnBack(double t, double overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

double backIn(double t) {
    return drawnBack(t, 1.70158); // a tenth of the way
}

double softBackIn(double t) {
    return drawnBack(t, 0.5); // under a hundredth
}

/// Four parabolas, each a quarter as high as the one before.
double bounceIn(double t) {
    // Runs backward from the landing: `t` of 1 is time 0 at full height, and `t` of 0 is time 2.75
    // on the ground. The arcs meet at height 0 at times 1, 2 and 2.5.
    const double time = (1 - t) * 2.75;
    const auto arc = [time](double top, double height) { return height - (time - top) * (time - top); };
    if (time < 1)
        return arc(0, 1);
    if (time < 2)
        return arc(1.5, 1.0 / 4);
    return time < 2.5 ? arc(2.25, 1.0 / 16) : arc(2.625, 1.0 / 64);
}

// The cubic at 0.5 gives 1 - 0.125 = 0.875.
double out(Curve in, double t) {
    return 1 - in(1 - t);
}

// The quadratic gives 0.125 at 0.25 and 0.875 at 0.75.
double inOut(Curve in, double t) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

double eased(Ease ease, double fraction) {
    // Written as a negation so that NaN gives 0 too.
    if (!(fraction > 0))
        return 0;
    if (fraction >= 1)
        return 1;
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::QuadIn:
        return quadIn(fraction);
    case Ease::QuadOut:
        return out(quadIn, fraction);
    case Ease::QuadInOut:
        return inOut(quadIn, fraction);
    case Ease::CubicOut:
        return out(cubicIn, fraction);
    case Ease::BackIn:
        return backIn(fraction);
    case Ease::BackOut:
        return out(backIn, fraction);
    case Ease::SoftBackOut:
        return out(softBackIn, fraction);
    case Ease::BackInOut:
        return inOut(backIn, fraction);
    case Ease::BounceIn:
        return bounceIn(fraction);
    case Ease::BounceOut:
        return out(bounceIn, fraction);
    case Ease::BounceInOut:
        return inOut(bounceIn, fraction);
    }
    return fraction;
}

} // namespace engine
