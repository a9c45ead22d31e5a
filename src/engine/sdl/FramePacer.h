#pragma once

#include <chrono>

namespace engine {

/// Real time as the frame loop sees it.
class FramePacer {
public:
    /// Sleeps where waiting for the display did not: without vsync, or while the window is hidden.
    void limit(int refreshRate);
    /// Seconds since the call before, cut short after a stall.
    double lap();

private:
    using Time = std::chrono::steady_clock;

    Time::time_point due_ = Time::now(), lastLap_ = due_;
};

} // namespace engine
