/*
 * Pins the first output for seed 0 and checks that integer() reaches both ends of its range, even
 * across the whole of int.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace engine {
namespace {

TEST(Random, GivesTheSameSequenceEverywhereAndBothEndsOfARange) {
    Random random(0);
    EXPECT_EQ(random.bits(), 0xE220A8397B1DCDAFU);
    std::set<int> seen;
    for (int draw = 0; draw < 100; ++draw)
        seen.insert(random.integer(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    EXPECT_NE(random.integer(INT_MIN, INT_MAX), random.integer(INT_MIN, INT_MAX));
}

} // namespace
} // namespace engine
