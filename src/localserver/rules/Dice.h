#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace localserver {

/// All of the server's luck. A seed gives the same throws with every standard library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}

    /// 0 to `count` - 1. The remainder's bias is below 2^-50 for any count used here.
    std::size_t below(std::size_t count) { return static_cast<std::size_t>(engine_() % count); }

private:
    std::mt19937_64 engine_;
};

} // namespace localserver
