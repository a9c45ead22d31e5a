#include "engine/Kinetics.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// The rates, per second, at which a fling dies down and the spring pulls back.
constexpr double friction = 2.2, stiffness = 14;
constexpr double restingSpeed = 12, restingDistance = 0.3, topSpeed = 6000;
/// The share of the finger's way that the band gives at first.
constexpr double give = 0.55;
constexpr double memory = 0.1;

/// A critically damped spring, solved exactly so that the frame's length does not matter.
Motion sprung(Motion motion, double edge, double seconds) {
    const double stretch = motion.offset - edge;
    const double drift = motion.velocity + stiffness * stretch;
    const double decay = std::exp(-stiffness * seconds);
    const double left = (stretch + drift * seconds) * decay;
    if (left * stretch <= 0 || std::abs(left) < restingDistance)
        return {edge, 0};
    return {edge + left, (motion.velocity - stiffness * drift * seconds) * decay};
}

} // namespace

Motion coasted(Motion motion, double limit, double seconds) {
    const double edge = std::clamp(motion.offset, 0.0, limit);
    if (motion.offset != edge) {
        const Motion next = sprung(motion, edge, seconds);
        // A fling back from a stretch goes on into the content.
        const bool flungBack =
            std::abs(motion.velocity) > 2 * stiffness * std::abs(motion.offset - edge) + restingSpeed &&
            motion.velocity * (motion.offset - edge) < 0;
        if (!flungBack || limit == 0)
            return next;
    }
    if (limit == 0 || std::abs(motion.velocity) < restingSpeed)
        return {motion.offset, 0};
    const double decay = std::exp(-friction * seconds);
    return {motion.offset + motion.velocity * (1 - decay) / friction, motion.velocity * decay};
}

double stretched(double pull, double limit, double window) {
    const double edge = std::clamp(pull, 0.0, limit), excess = (pull - edge) * give;
    return limit > 0 && window > 0 ? edge + excess * window / (window + std::abs(excess)) : edge;
}

double unstretched(double offset, double limit, double window) {
    const double edge = std::clamp(offset, 0.0, limit), excess = offset - edge;
    return edge + excess * window / std::max(window - std::abs(excess), 1.0) / give;
}

void Speedometer::restart(double position) {
    position_ = position;
    samples_.clear();
}

void Speedometer::advance(double seconds) {
    std::erase_if(samples_, [seconds](const Sample& sample) { return sample.age + seconds > memory; });
    samples_.push_back({position_, 0});
    for (Sample& sample : samples_)
        sample.age += seconds;
}

double Speedometer::velocity() const {
    if (samples_.empty() || !(samples_.front().age > 0))
        return 0;
    return std::clamp((position_ - samples_.front().position) / samples_.front().age, -topSpeed, topSpeed);
}

} // namespace engine
