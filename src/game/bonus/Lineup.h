#pragma once

#include "engine/Random.h"
#include "game/bonus/MiniGameOutcome.h"

#include <string>

namespace game {

/// What a game that reveals step by step will show on each of its 21 steps, which count from 1.
class Lineup {
public:
    static constexpr int length = outcomeTiers.back().band.back();

    /// 0 while the step is free.
    int at(int step) const { return steps_.at(step - 1); }
    void put(int value, int step) { steps_.at(step - 1) = value; }

    /// Draws steps from `first` to `last` until one is free, and gives that one. There must be one.
    int putAtFree(int value, engine::Random& random, int first = 1, int last = length) {
        int step = random.integer(first, last);
        while (at(step) != 0)
            step = random.integer(first, last);
        put(value, step);
        return step;
    }

private:
    std::array<int, length> steps_{};
};

/// "4-6", as the prize rows name an outcome's steps.
inline std::string bandText(const OutcomeTier& tier) {
    return std::to_string(tier.band.front()) + "-" + std::to_string(tier.band.back());
}

} // namespace game
