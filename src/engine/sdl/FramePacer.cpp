#include "engine/sdl/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

void FramePacer::limit(int refreshRate) {
    // A little faster than the display, so that a vsync that works always sets the pace.
    constexpr std::chrono::microseconds nearlyASecond{980'000};
    due_ = std::max(due_, Time::now());
    std::this_thread::sleep_until(due_);
    due_ += nearlyASecond / (refreshRate > 0 ? refreshRate : 60);
}

double FramePacer::lap() {
    constexpr double longestFrame = 0.1;
    const Time::time_point before = std::exchange(lastLap_, Time::now());
    return std::min(std::chrono::duration<double>(lastLap_ - before).count(), longestFrame);
}

} // namespace engine
