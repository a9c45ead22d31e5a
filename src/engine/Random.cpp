/*
 * Produces a repeatable stream of numbers from one 64-bit state, which every draw moves on, so the
 * order of calls decides what each caller gets.
 */
#include "engine/Random.h"

#include <cmath>

namespace engine {

Random::Random(std::uint64_t seed) : state_(seed) {}

std::uint64_t Random::bits() {
    // SplitMix64.
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

double Random::real() {
    // A double holds 53 significant bits, so the conversion is exact and the largest result is 1 -
    // 2^-53, never 1.
    return static_cast<double>(bits() >> 11) * 0x1p-53;
}

double Random::real(double least, double most) {
    const double value = least + (most - least) * real();
    // Rounding can reach the end that is left out.
    return value == most ? std::nextafter(most, least) : value;
}

int Random::integer(int least, int most) {
    // An empty or reversed range uses up no draw.
    if (most <= least)
        return least;
    // Counted in 64 bits, because the full range of int has 2^32 values.
    const auto count = static_cast<std::uint64_t>(std::int64_t{most} - least + 1);
    return static_cast<int>(least + static_cast<std::int64_t>(bits() % count));
}

} // namespace engine
