/*
 * A SplitMix64 generator: each draw steps a 64-bit counter by a fixed amount, mixes its bits and
 * maps the result into a range, so the seed and the order of draws settle the outcome.
 */
#pragma once

#include "kit/Geometry.h"

namespace baker {

/// Seeded chance that gives the same numbers on every machine.
class Chance {
public:
    explicit constexpr Chance(unsigned seed) : state_(seed) {}

    constexpr double between(double low, double high) {
        unsigned long long bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return lerp(low, high, static_cast<double>(bits >> 11) * 0x1p-53);
    }
    constexpr int below(int count) { return static_cast<int>(between(0, count)); }
    constexpr Point within(Rect area) {
        // Braces evaluate from left to right, so x takes the first draw and y the second.
        return {between(area.x, area.right()), between(area.y, area.bottom())};
    }

private:
    unsigned long long state_;
};

} // namespace baker
