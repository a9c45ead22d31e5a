/*
 * Works out how one particle moves and looks. The constructor draws the lifespan and, for a
 * gravity emitter, the throw; `look` derives the rest from the stored seed and the age. Only
 * particles with radial or tangential acceleration are stepped through `steer`; the others get
 * their place from a formula.
 */
#include "engine/Particle.h"

#include "engine/ParticleConfig.h"
#include "engine/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

double drawn(const ParticleConfig::Spread& spread, Random& random) {
    // A mean of 10 and a variance of 2 give 11 when real() is 0.75. Without variance no random
    // number is used up.
    return spread.variance == 0 ? spread.mean : spread.mean + spread.variance * (2 * random.real() - 1);
}

Point heading(double angle) {
    return {std::cos(angle), std::sin(angle)};
}

} // namespace

Particle::Particle(const ParticleConfig& config, Point emitter, Random& random)
    : lifespan(drawn(config.lifespan, random)), seed_(random.bits()), origin_(emitter) {
    // A radial particle needs no throw, since `look` finds its place on the circle.
    if (config.emitter != ParticleConfig::Emitter::Gravity)
        return;
    offset_ = {drawn(config.sourceX, random), drawn(config.sourceY, random)};
    const Point direction = heading(drawn(config.angle, random));
    velocity_ = direction * drawn(config.speed, random);
    radial_ = drawn(config.radialAcceleration, random);
    tangential_ = drawn(config.tangentialAcceleration, random);
}

void Particle::steer(const ParticleConfig& config, double seconds) {
    // The small addition avoids dividing by zero for a particle at its origin.
    const double distance = std::sqrt(offset_.x * offset_.x + offset_.y * offset_.y) + 0.01;
    const double outX = offset_.x / distance, outY = offset_.y / distance;
    velocity_.x += (config.gravity.x + outX * radial_ - outY * tangential_) * seconds;
    velocity_.y += (config.gravity.y + outY * radial_ + outX * tangential_) * seconds;
    offset_.x += velocity_.x * seconds;
    offset_.y += velocity_.y * seconds;
}

Particle::Look Particle::look(const ParticleConfig& config) const {
    // Seeding afresh repeats the same draws at each call, so a particle keeps its character from
    // frame to frame. The draws must therefore stay in one order.
    Random random(seed_);
    const auto now = [&, share = age / lifespan](const auto& start, const auto& end) {
        const double first = drawn(start, random);
        return first + (drawn(end, random) - first) * share;
    };
    const auto channel = [&](int index) {
        return std::clamp(now(config.startColor[index], config.endColor[index]), 0.0, 1.0);
    };

    Point offset = offset_;
    if (config.emitter == ParticleConfig::Emitter::Radial) {
        const double start = drawn(config.angle, random);
        const Point direction = heading(start + drawn(config.turnPerSecond, random) * age);
        offset = direction * -now(config.startRadius, config.endRadius);
    } else if (!steered()) {
        // Constant acceleration in closed form: a gravity of 100 has moved the particle by 200
        // after 2 seconds.
        offset = offset + velocity_ * age + config.gravity * (age * age / 2);
    }
    Color color = 0;
    for (int index = 0; index < 3; ++index)
        color = color << 8 | static_cast<Color>(channel(index) * 255 + 0.5);
    // Braces evaluate from left to right, which fixes the order of the remaining draws.
    return {origin_ + offset, now(config.startSize, config.endSize),
            now(config.startRotation, config.endRotation), color, channel(3)};
}

} // namespace engine
