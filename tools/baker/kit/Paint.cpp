/*
 * Builds colours from three ramps, each full within 60 degrees of its peak and 0.12 from 120
 * onwards.
 */
#include "kit/Paint.h"

#include <algorithm>
#include <cmath>

namespace baker {

Color hue(double degrees) {
    auto channel = [&](double peak) {
        // The remainder wraps around the circle: 350 is 10 away from red.
        double distance = std::abs(std::remainder(degrees - peak, 360));
        return 0.12 + 0.88 * std::clamp(2 - distance / 60, 0.0, 1.0);
    };
    return {channel(0), channel(120), channel(240), 1};
}

} // namespace baker
