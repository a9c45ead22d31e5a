#pragma once

#include "engine/Random.h"

#include <vector>

namespace game {

inline constexpr int digSpotCount = 9;

/// The treasures of a payout in the order in which they are dug up: nine at most, each above 0, and none for
/// less than one chip. They are for show, and may add up to less than the payout, or to a fraction more.
std::vector<double> splitIntoDigs(double payout, engine::Random& random);

} // namespace game
