/*
 * Draws bonus games many times from a fixed seed and checks what must hold for each draw instead
 * of one particular result. stepsOf turns a lineup round, from the value on a step to the steps of
 * a value, so that the card and candy tests can ask when something shows. Those two go through the
 * outcome tiers and compare with each tier's band of steps, while the dig tests start from payouts
 * alone.
 */
#include "game/bonus/Plays.h"
#include "game/bonus/candy/CandyCalls.h"
#include "game/bonus/cards/CardScript.h"
#include "game/bonus/digging/DigSplit.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <numeric>
#include <set>

namespace game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Has to be large enough for each turn of a band to come up as the last one, since the card test
// compares the turns seen with the whole band.
constexpr int draws = 300;

/// The steps on which each value shows.
std::map<int, std::vector<int>> stepsOf(const Lineup& lineup) {
    std::map<int, std::vector<int>> steps;
    for (int step = 1; step <= Lineup::length; ++step)
        steps[lineup.at(step)].push_back(step);
    return steps;
}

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

TEST(CardScript, OpensWithTheTrumpAndShowsItsThirdOnAnyTurnOfTheBand) {
    engine::Random random(1);
    for (const OutcomeTier& tier : outcomeTiers) {
        SCOPED_TRACE(tier.name);
        std::set<int> lastTurns;
        for (int draw = 0; draw < draws; ++draw) {
            const CardScript script = setupArray(tier.outcome, random);
            auto turns = stepsOf(script.faces);
            for (int face = 1; face <= 7; ++face)
                ASSERT_EQ(turns[face].size(), 3U);
            ASSERT_THAT(turns[script.trump], ElementsAre(1, testing::_, script.lastTurn));
            lastTurns.insert(script.lastTurn);
        }
        // The trump opens on turn 1 and shows three times, so its third showing cannot come before
        // turn 3.
        if (tier.outcome == MiniGameOutcome::Green)
            EXPECT_THAT(lastTurns, ElementsAre(3));
        else
            EXPECT_THAT(lastTurns, ElementsAreArray(tier.band));
    }
}

TEST(CandyCalls, CompleteNoRowBeforeTheBandAndOnlyOneUnlessRed) {
    engine::Random random(1);
    for (const OutcomeTier& tier : outcomeTiers) {
        SCOPED_TRACE(tier.name);
        for (int draw = 0; draw < draws; ++draw) {
            const CandyCard card = dealCandyCard(random);
            auto calls = stepsOf(setupCallingNumberArray(card, tier.outcome, random));
            for (int number = 1; number <= 21; ++number)
                ASSERT_EQ(calls[number].size(), 1U);

            std::set<int> numbers, completions;
            for (const auto& row : card) {
                // Integer division ties a number to its column: 7 gives 13 / 7 = 1 and 8 gives 14
                // / 7 = 2, so the columns hold 1-7, 8-14 and 15-21.
                for (int column = 0; column < 3; ++column)
                    ASSERT_EQ((row[column] + 6) / 7, column + 1);
                numbers.insert(row.begin(), row.end());
                // A row is complete on the latest step of its three numbers. The set is sorted and
                // drops repeats, so three elements below mean three different steps, the earliest
                // first.
                completions.insert(std::max({calls[row[0]][0], calls[row[1]][0], calls[row[2]][0]}));
            }
            ASSERT_EQ(numbers.size(), 9U);
            if (tier.outcome == MiniGameOutcome::Red)
                ASSERT_THAT(completions, ElementsAre(19, 20, 21));
            else
                ASSERT_THAT(completions, ElementsAre(tier.band.back(), testing::_, testing::_));
        }
    }
}

TEST(DigSplit, LessThanAChipIsNoTreasure) {
    engine::Random random(1);
    for (const double payout : {0.0, 0.4, -5.0, std::nan("")})
        EXPECT_THAT(splitIntoDigs(payout, random), testing::IsEmpty()) << payout;
}

TEST(DigSplit, TheFirstAmountRunsFromTheBaseToThePayoutAndTheRestFollows) {
    // The least first amount does not simply grow with the payout: 18 starts from 2, but 19 from
    // 1. For 22.5 the most is 23, so the sum may pass a broken payout by rounding up.
    const struct {
        double payout, least, most;
    } cases[] = {{1, 1, 1}, {5, 1, 5}, {18, 2, 18}, {19, 1, 19}, {22.5, 1, 23}, {1000, 55, 1000}};
    engine::Random random(1);
    for (const auto& [payout, least, most] : cases) {
        SCOPED_TRACE(payout);
        std::set<double> firsts;
        // Both ends of the range must turn up among the first amounts, and for 1000 that range
        // runs from 55 to 1000, hence far more draws than elsewhere.
        for (int draw = 0; draw < 20000; ++draw) {
            const std::vector<double> amounts = splitIntoDigs(payout, random);
            ASSERT_LE(amounts.size(), 9U);
            ASSERT_THAT(amounts, testing::Each(testing::Gt(0)));
            const double sum = std::reduce(amounts.begin(), amounts.end());
            ASSERT_LE(sum, most);
            // Nine amounts may fall short of the payout; fewer must reach it.
            ASSERT_TRUE(sum >= payout || amounts.size() == 9);
            firsts.insert(amounts.at(0));
        }
        EXPECT_EQ(*firsts.begin(), least);
        EXPECT_EQ(*firsts.rbegin(), most);
    }
}

} // namespace
} // namespace game
