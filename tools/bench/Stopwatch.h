#pragma once

#include <chrono>

namespace bench {

/// Seconds on a clock that all processes of the machine share.
inline double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double secondsOf(auto&& work) {
    const double start = now();
    work();
    return now() - start;
}

} // namespace bench
