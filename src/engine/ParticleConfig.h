#pragma once

#include "engine/Painter.h"

#include <array>
#include <string_view>

namespace engine {

/// What a particle-designer file (".pex") says, in units, seconds and radians, with y down.
struct ParticleConfig {
    /// Each particle draws its own value, up to `variance` either side of the mean.
    struct Spread {
        float mean = 0, variance = 0;
    };
    /// Red, green, blue and alpha, from 0 to 1.
    using ColorSpread = std::array<Spread, 4>;
    enum class Emitter { Gravity, Radial };

    Emitter emitter = Emitter::Gravity;
    Blend blend = Blend::Normal;
    /// As many are emitted in one mean lifespan.
    int maxParticles = 0;
    Spread lifespan, angle;
    Spread startSize, endSize, startRotation, endRotation;
    ColorSpread startColor, endColor;

    /// For a gravity emitter, which throws its particles.
    Spread sourceX, sourceY, speed, radialAcceleration, tangentialAcceleration;
    Point gravity;

    /// For a radial emitter, about which they circle.
    Spread startRadius, endRadius, turnPerSecond;
};

/// Element names are compared without case, and a number that is left out is 0. Throws
/// `std::runtime_error` for what is damaged or would emit nothing.
ParticleConfig parseParticleConfig(std::string_view xml);

} // namespace engine
