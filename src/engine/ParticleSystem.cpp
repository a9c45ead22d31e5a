/*
 * Runs an emitter over time and draws its particles. `start` sets how long it emits, and `advance`
 * then ages the living, adds newborns and notices the end. Stopping only ends the emission, so the
 * system stays active until the last particle is gone; then the handler runs and the node may
 * dispose of itself. `untilNext_` carries the time to the next birth from one frame to the next.
 */
#include "engine/ParticleSystem.h"

#include "engine/ParticleConfig.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

/// Lets a sum of sixtieths reach the duration that it equals.
constexpr double tolerance = 1e-9;
/// Bounds the rate of emission.
constexpr double shortestLifespan = 0.01;

} // namespace

// One draw seeds a generator of its own, so later emission takes nothing from the shared one.
ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleConfig> config, Texture texture, Random& random)
    : config_(std::move(config)), texture_(std::move(texture)), random_(random.bits()) {
    touchable = false;
}

ParticleSystem& ParticleSystem::emitAt(double x, double y) {
    emitter = {x, y};
    return *this;
}

ParticleSystem& ParticleSystem::start() {
    return start(std::numeric_limits<double>::infinity());
}

ParticleSystem& ParticleSystem::start(double seconds) {
    // A restart during emission keeps the rhythm, while a fresh start gives its first particle at
    // once.
    if (!emitting())
        untilNext_ = 0;
    // Negative and NaN durations become 0, which emits nothing.
    remaining_ = seconds > 0 ? seconds : 0;
    active_ = true;
    animate();
    return *this;
}

// Takes 0.25 seconds as 0.1, 0.1 and 0.05, since steered particles drift from their path in long
// steps. It does nothing before `start`.
ParticleSystem& ParticleSystem::runAhead(double seconds) {
    constexpr double step = 0.1;
    for (; seconds > 0; seconds -= step)
        advance(std::min(seconds, step));
    return *this;
}

void ParticleSystem::stop() {
    remaining_ = 0;
}

void ParticleSystem::clear() {
    stop();
    particles_.clear();
}

ParticleSystem& ParticleSystem::onEnd(Callback handler) {
    onEnd_.set(scope(), std::move(handler));
    return *this;
}

ParticleSystem& ParticleSystem::disposeAtEnd() {
    disposeAtEnd_ = true;
    return *this;
}

bool ParticleSystem::emitting() const {
    return remaining_ > tolerance;
}

int ParticleSystem::particleCount() const {
    return static_cast<int>(particles_.size());
}

void ParticleSystem::advance(double seconds) {
    if (!active_)
        return;
    // Ageing comes before emission, because newborns already get their age within the frame.
    age(seconds);
    if (emitting()) {
        if (config_)
            emit(seconds);
        remaining_ -= seconds;
    }
    if (emitting() || !particles_.empty())
        return;
    // Cleared before the handler runs, so that a `start` inside it is not undone.
    active_ = false;
    attempt([this] { onEnd_(); });
    // The handler may have started it again.
    if (disposeAtEnd_ && !active_)
        dispose();
}

void ParticleSystem::age(double seconds) {
    // The survivors keep their order, or overlapping ones would flicker.
    Particle* const first = particles_.data();
    // Survivors are moved forward in place; `kept` never passes the particle being read.
    Particle* kept = first;
    for (Particle *particle = first, *end = first + particles_.size(); particle != end; ++particle) {
        particle->age += seconds;
        if (particle->age >= particle->lifespan)
            continue;
        if (particle->steered())
            particle->steer(*config_, seconds);
        *kept++ = *particle;
    }
    particles_.erase(particles_.begin() + (kept - first), particles_.end());
}

void ParticleSystem::emit(double seconds) {
    // A mean lifespan of 2 seconds and 100 particles give a birth every 0.02 seconds.
    const double interval =
        std::max<double>(config_->lifespan.mean, shortestLifespan) / config_->maxParticles;
    // Times count from the start of the frame. With 0.02 left, an interval of 0.02 and a frame of
    // 0.05, births fall at 0.02 and 0.04 with ages of 0.03 and 0.01, and 0.01 is carried over.
    for (const double span = std::min(seconds, remaining_); untilNext_ < span; untilNext_ += interval) {
        // A full system skips the birth but lets the clock run on, so no backlog bursts out later.
        if (particleCount() >= config_->maxParticles)
            continue;
        // Born within the frame, so that a stream does not come in clumps.
        Particle particle(*config_, emitter, random_);
        particle.age = seconds - untilNext_;
        if (particle.steered())
            particle.steer(*config_, particle.age);
        if (particle.age < particle.lifespan)
            particles_.push_back(particle);
    }
    untilNext_ -= seconds;
}

void ParticleSystem::draw(Painter& painter, const Placement& placement) const {
    // Also keeps the division below from meeting a width of 0.
    if (texture_.region().empty())
        return;
    // A particle's size is its width.
    const double aspect = texture_.height() / texture_.width();
    // One unit wide and centred on the particle, so that size scales it and rotation turns it
    // about its middle. A texture of 64 by 32 reaches from -0.25 to 0.25 in height.
    const Rect area{-0.5, -aspect / 2, 1, aspect};
    for (const Particle& particle : particles_) {
        const auto [position, size, rotation, color, opacity] = particle.look(*config_);
        // A spread can reach 0 or below, and a negative size would draw the particle turned half
        // round.
        if (size <= 0)
            continue;
        const double cos = size * std::cos(rotation), sin = size * std::sin(rotation);
        const Matrix own{cos, sin, -sin, cos, position.x, position.y};
        painter.quad(texture_, area, {placement.matrix * own, placement.alpha * opacity}, color,
                     config_->blend);
    }
}

} // namespace engine
