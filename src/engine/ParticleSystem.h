#pragma once

#include "engine/Handler.h"
#include "engine/Node.h"
#include "engine/Particle.h"
#include "engine/Random.h"
#include "engine/Texture.h"

namespace engine {

/// Particles of one texture, in one draw call. It has no bounds and takes no touches. Without a
/// configuration it shows nothing and still keeps its times.
class ParticleSystem : public Chained<ParticleSystem> {
public:
    /// Draws its own seed from `random`.
    ParticleSystem(std::shared_ptr<const ParticleConfig> config, Texture texture, Random& random);

    /// In the system's own coordinates. Moving it leaves the particles that are out where they are.
    Point emitter;

    ParticleSystem& emitAt(double x, double y);
    ParticleSystem& emitAt(Point point) { return emitAt(point.x, point.y); }
    /// Emits until it is stopped.
    ParticleSystem& start();
    ParticleSystem& start(double seconds);
    /// As if that much time had passed, for weather that should be there from the first frame.
    ParticleSystem& runAhead(double seconds);
    /// Lets the particles that are out live on.
    void stop();
    /// Stops, and takes them away at once.
    void clear();
    /// Runs when the emission is over and the last particle has died.
    ParticleSystem& onEnd(Callback handler);
    /// For a burst that nobody keeps.
    ParticleSystem& disposeAtEnd();

    bool emitting() const;
    int particleCount() const;

protected:
    void advance(double seconds) override;
    void draw(Painter& painter, const Placement& placement) const override;

private:
    void age(double seconds);
    void emit(double seconds);

    std::shared_ptr<const ParticleConfig> config_;
    Texture texture_;
    Random random_;
    std::vector<Particle> particles_;
    Handler onEnd_;
    /// Seconds of emission left, and until the next particle.
    double remaining_ = 0, untilNext_ = 0;
    /// Started, and the end not yet told.
    bool active_ = false;
    bool disposeAtEnd_ = false;
};

} // namespace engine
