#pragma once

#include "game/bonus/MiniGameOutcome.h"

#include <vector>

namespace game {

/// The wheel's face, from segment 1 to segment 24. Segment k is under the pointer when the wheel has turned
/// k times `segmentDegrees` clockwise. The art is drawn from this table; the wheel never stops on a blank.
inline constexpr auto wheelSegments = [] {
    using enum MiniGameOutcome;
    constexpr std::nullopt_t blank = std::nullopt;
    return std::array<std::optional<MiniGameOutcome>, 24>{
        Indigo, Green, Orange, Yellow, Blue,   Red, Yellow, Orange, Blue,   Violet, Indigo, Yellow,
        Orange, Green, Indigo, Yellow, Orange, Red, blank,  Yellow, Violet, Orange, blank,  Yellow};
}();

inline constexpr double segmentDegrees = 360.0 / wheelSegments.size();

/// In ascending order.
inline std::vector<int> segmentsOf(MiniGameOutcome outcome) {
    std::vector<int> numbers;
    for (std::size_t index = 0; index < wheelSegments.size(); ++index)
        if (wheelSegments[index] == outcome)
            numbers.push_back(static_cast<int>(index) + 1);
    return numbers;
}

} // namespace game
