#pragma once

#include "engine/Geometry.h"

namespace engine {

class Random;
struct ParticleConfig;

/// Only what has to be stepped is kept. The rest follows from the seed and the age when the particle
/// is drawn, so a run that draws nothing pays next to nothing.
struct Particle {
    struct Look {
        Point position;
        double size, rotation;
        Color color;
        double alpha;
    };

    Particle(const ParticleConfig& config, Point emitter, Random& random);

    double age = 0, lifespan;

    /// Whether the acceleration depends on where the particle is; only then is `steer` needed.
    bool steered() const { return radial_ != 0 || tangential_ != 0; }
    void steer(const ParticleConfig& config, double seconds);
    Look look(const ParticleConfig& config) const;

private:
    std::uint64_t seed_;
    Point origin_;
    /// From the origin: at its birth, or now when it is steered.
    Point offset_, velocity_;
    double radial_ = 0, tangential_ = 0;
};

} // namespace engine
