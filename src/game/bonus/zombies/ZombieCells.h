#pragma once

#include "game/bonus/MiniGameOutcome.h"

namespace game {

/// The zombies from left to right, which is the order of the outcomes that they stand for.
inline constexpr std::array<std::string_view, outcomeTiers.size()> zombieArray{
    "protagonist", "rowdy", "baby", "lawyer", "nurse", "rockStar", "cop"};

/// The cell of the stage that the background marks, counted from 0.
inline constexpr int markedCell = 3;

/// By how many cells the strip rests to the left when the outcome's zombie is on the mark.
constexpr int restingShift(MiniGameOutcome outcome) {
    constexpr int count = zombieArray.size();
    return (static_cast<int>(outcome) - markedCell + count) % count;
}

} // namespace game
