#pragma once

#include "kit/Geometry.h"
#include "kit/Paint.h"

#include <string>

namespace baker {

/// A value, and how far a particle may differ from it either way.
struct Varied {
    double value = 0, variance = 0;
};

/// A particle emitter. Times are seconds, speeds pixels a second; y grows downwards, so 270 degrees is up.
struct Particles {
    int count = 50;
    double duration = -1; ///< Endless when negative.
    Varied life{1};
    Point spread; ///< How far from the emitter a particle may start.
    Varied angle{270, 180};
    Varied speed;
    Point gravity;
    Varied radialAcceleration;
    Varied startSize{32}, endSize{32};
    Varied startTurn, endTurn;
    Color startColor = 0xFFFFFF, startColorVariance;
    Color endColor{0xFFFFFF, 0}, endColorVariance;
    bool additive = true;

    /// The same effect with every length multiplied.
    Particles scaled(double factor) const;
    /// As particle-designer XML.
    std::string xml() const;
};

} // namespace baker
