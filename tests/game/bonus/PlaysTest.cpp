/*
 * Pins down how a credit becomes a number of plays and an amount for each: 7.9 gives three plays
 * of 2, while 0.5 stays whole in both splits.
 */
#include "game/bonus/Plays.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Plays, ACreditIsPlayedInWholeThirdsAndASmallOneWhole) {
    const struct {
        double credit;
        Plays split, thrice;
    } cases[] = {
        {10, {3, 3}, {3, 3}}, {7.9, {3, 2}, {3, 2}}, {4, {3, 1}, {3, 1}},
        {3, {3, 1}, {3, 3}},  {2, {1, 2}, {3, 2}},   {0.5, {1, 0.5}, {3, 0.5}},
    };
    for (const auto& [credit, split, thrice] : cases) {
        EXPECT_EQ(splitCredit(credit), split) << credit;
        EXPECT_EQ(playThrice(credit), thrice) << credit;
    }
}

} // namespace
} // namespace game
