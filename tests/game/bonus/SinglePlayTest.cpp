/*
 * Plays each bonus game through its screens and compares what is in sight at the end with the
 * outcome ordered from the server. A test sets the outcomes, opens the game, lets playToTheEnd
 * count the taps and then reads cards, candies or chests by their names and areas. The card and
 * candy tests play several rounds in one session, so playAgain must close each round before the
 * next.
 */
#include "game/bonus/BonusTest.h"
#include "game/bonus/digging/DigSplit.h"
#include "game/core/Numbers.h"

#include <nlohmann/json.hpp>

#include <map>
#include <ranges>

namespace game {
namespace {

class SinglePlay : public BonusTest {
protected:
    /// The text at the arrow's tip.
    std::string rowPointedAt() {
        const Rect arrow = find("arrow").at(0).area;
        return textAt({arrow.right() + 20, arrow.centre().y});
    }
};

TEST_F(SinglePlay, TheFastestTapsEndWithThreeTrumpsInTheirHoldersAndTheArrowOnTheRowPaid) {
    const std::tuple<std::string, int, std::string> cases[] = {
        {"Green", 3, "1-3 Flips"}, {"Blue", 12, "10-12 Flips"}, {"Red", 21, "19-21 Flips"}};
    rig.run("server bonus Green Blue Red\n" + cardFlip.opening);
    for (const auto& [outcome, mostTurns, row] : cases) {
        SCOPED_TRACE(outcome);
        // The third trump may fall on any turn of a band three wide, so Blue may take 10, 11 or 12
        // taps.
        EXPECT_THAT(playToTheEnd(cardFlip),
                    testing::AllOf(testing::Ge(mostTurns - 2), testing::Le(mostTurns)));

        std::vector<std::string> held;
        for (const Sighting& holder : find("holder"))
            for (const Sighting& card : find("pic*"))
                if (card.area == holder.area)
                    held.push_back(card.name);
        ASSERT_EQ(held.size(), 3U);
        EXPECT_THAT(held, testing::Each(held.front()));

        rig.wait(0.5);
        EXPECT_EQ(rowPointedAt(), row);
        playAgain();
    }
}

TEST_F(SinglePlay, TheCandiesCoverARowOnTheLastPressWithTheArrowOnTheRowPaid) {
    // The presses fit three calls each: one press reaches the band 1-3, six reach 18 and seven
    // reach 21, where all three rows are full.
    const std::tuple<std::string, int, int, std::string> cases[] = {
        {"Green", 1, 1, "1-3 Prize"}, {"Yellow", 6, 1, "16-18 Prize"}, {"Red", 7, 3, "19-21 Prize: 0"}};
    rig.run("server bonus Green Yellow Red\n" + candyCalls.opening);
    for (const auto& [outcome, presses, fullRows, row] : cases) {
        SCOPED_TRACE(outcome);
        EXPECT_EQ(playToTheEnd(candyCalls), presses);
        EXPECT_THAT(rowPointedAt(), testing::StartsWith(row));

        // A candy is in sight twice when the called one lies on the card's faded one.
        std::map<double, int> coveredByRow;
        // Candies of one row share their y, so a count of 3 under one y is a full row.
        for (int number = 1; number <= 21; ++number)
            if (const auto pair = find("c" + std::to_string(number));
                pair.size() == 2 && pair[0].area == pair[1].area)
                ++coveredByRow[pair[0].area.y];
        EXPECT_EQ(std::ranges::count(coveredByRow | std::views::values, 3), fullRows);
        playAgain();
    }
}

TEST_F(SinglePlay, NineTreasuresEndInTheResultToo) {
    constexpr double payout = 1000;
    // Takes the generator by value, so each call with the same seed repeats the same split and
    // leaves no state behind.
    const auto split = [](Random random) { return splitIntoDigs(payout, random); };
    std::uint64_t seed = 0;
    // Looks for the first seed whose split has nine amounts, because most of this test depends on
    // that length.
    while (split(Random(seed)).size() < 9)
        ++seed;
    // The generator is replaced while the answer is on its way in, so that earlier draws by the
    // app cannot shift the split away from the one computed here.
    rig.rewrite("UserMiniGame.play", [&](net::Json& answer) {
        answer["payout"] = payout;
        rig.app().random = Random(seed);
    });

    rig.run(digging.opening);
    EXPECT_EQ(playToTheEnd(digging), 9);
    EXPECT_EQ(find("treasureChest").size(), 9U);
    EXPECT_FALSE(rig.sees("skull"));
    for (const double amount : split(Random(seed)))
        EXPECT_TRUE(rig.sees(decimal(amount))) << amount;
    EXPECT_TRUE(rig.sees("1000"));
}

TEST_F(SinglePlay, ADigEndsOnTheSkullAfterItsTreasures) {
    rig.run("server bonus Green\n" + digging.opening);
    const int digs = playToTheEnd(digging);
    EXPECT_GT(digs, 1);
    // The last dig finds the skull, so there is one chest fewer than digs.
    EXPECT_EQ(std::ssize(find("treasureChest")), digs - 1);
    EXPECT_TRUE(rig.sees("skull"));
    rig.run("tap Collect_BTN_01\nbalance");
}

} // namespace
} // namespace game
