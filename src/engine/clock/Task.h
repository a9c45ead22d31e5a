#pragma once

#include "engine/Scope.h"

#include <cstdint>

namespace engine {

/// The clock counts in whole ticks, so that sums of frames and of durations meet exactly. Milliseconds
/// and all the usual frame rates divide its second.
using Ticks = std::int64_t;
inline constexpr Ticks ticksPerSecond = 705'600'000;
/// What repeats faster than this does so once a frame.
inline constexpr Ticks shortestPeriod = ticksPerSecond / 1000;

/// 0 for what is negative or NaN, and some thirty years at most.
constexpr Ticks toTicks(double seconds) {
    constexpr double longest = 1e9;
    return seconds > 0 ? static_cast<Ticks>((seconds < longest ? seconds : longest) * ticksPerSecond + 0.5)
                       : 0;
}

constexpr double toSeconds(Ticks ticks) {
    return static_cast<double>(ticks) / ticksPerSecond;
}

struct Frame {
    Ticks begin = 0, end = 0;
};

/// A timer or a tween. Ending only marks it, so its callbacks stay whole while they run.
class Task {
public:
    explicit Task(const Scope& scope) : life_(scope.lifetime()) {}
    virtual ~Task() = default;

    virtual bool running() const { return !ended_ && life_.alive(); }
    void end() { ended_ = true; }
    const Lifetime& life() const { return life_; }

    /// When it is to run next; later than the frame's end for not in this frame.
    virtual Ticks due(const Frame& frame) const = 0;
    /// Does what is due. True when more may be due in the same frame.
    virtual bool run(const Frame& frame) = 0;

private:
    Lifetime life_;
    bool ended_ = false;
};

} // namespace engine
