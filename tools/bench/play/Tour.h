#pragma once

#include "driver/Session.h"

namespace bench {

inline constexpr int drawCallBudget = 60;
inline constexpr double mebibyte = 1024 * 1024, textureBudget = 96 * mebibyte;

/// The most that any frame of a stop cost.
struct Stop {
    std::string name;
    int drawCalls = 0;
    std::size_t textureBytes = 0;
};

/// Plays tour.journey in a new session, and measures every so many frames; 0 measures none. Throws when
/// the way is lost.
std::vector<Stop> tour(driver::Session& session, int everyFrames);

} // namespace bench
