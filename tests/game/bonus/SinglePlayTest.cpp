#include "driver/Sight.h"
#include "engine/Runtime.h"
#include "game/bonus/digging/DigSplit.h"
#include "game/core/BetHud.h"
#include "game/core/Numbers.h"
#include "support/Rig.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <map>
#include <ranges>

namespace game {
namespace {

using driver::Sighting;

/// How a player gets to one of the games, and what they tap to play.
struct RevealGame {
    std::string name, opening, control;
};

void PrintTo(const RevealGame& game, std::ostream* out) {
    *out << game.name;
}

const RevealGame cardFlip{"CardFlip", "include common/card-flip.inc", "cardBack"};
const RevealGame candyCalls{"CandyCalls", "include common/candy-calls.inc", "Spin_01_UI"};
const RevealGame digging{"Digging", "include common/digging.inc", "xMark"};

class SinglePlay : public testing::Test {
protected:
    std::vector<Sighting> find(std::string_view name) { return driver::find(rig.runtime().stage, name); }

    /// Taps the control at every chance until the result shows, and counts the taps.
    int playToTheEnd(const RevealGame& game) {
        int taps = 0;
        for (;; ++taps) {
            rig.until([&] { return rig.sees("Collect_BTN_01") || inReach(game.control); });
            if (rig.sees("Collect_BTN_01"))
                return taps;
            rig.run("tap " + game.control);
        }
    }

    /// The text at the arrow's tip.
    std::string rowPointedAt() {
        const Sighting arrow = find("arrow").at(0);
        const Point tip{arrow.area.right() + 20, arrow.area.centre().y};
        std::string text;
        for (const Sighting& row : driver::look(rig.runtime().stage))
            if (!row.text.empty() && row.area.contains(tip))
                text = row.text;
        return text;
    }

    Rig rig;

private:
    bool inReach(std::string_view name) {
        return std::ranges::any_of(find(name), [this](const Sighting& sighting) {
            return driver::obstacle(rig.runtime().stage, sighting).empty();
        });
    }
};

TEST_F(SinglePlay, TheFastestTapsEndWithThreeTrumpsInTheirHoldersAndTheArrowOnTheRowPaid) {
    const std::tuple<std::string, int, std::string> cases[] = {
        {"Green", 3, "1-3 Flips"}, {"Blue", 12, "10-12 Flips"}, {"Red", 21, "19-21 Flips"}};
    rig.run("server bonus Green Blue Red\n" + cardFlip.opening);
    for (const auto& [outcome, mostTurns, row] : cases) {
        SCOPED_TRACE(outcome);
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
        rig.run("tap Collect_BTN_01\nbalance\ninclude common/bonus-spin.inc\nuntil cardBack");
    }
}

TEST_F(SinglePlay, TheCandiesCoverARowOnTheLastPressWithTheArrowOnTheRowPaid) {
    const std::tuple<std::string, int, int, std::string> cases[] = {
        {"Green", 1, 1, "1-3 Prize"}, {"Yellow", 6, 1, "16-18 Prize"}, {"Red", 7, 3, "19-21 Prize: 0"}};
    rig.run("server bonus Green Yellow Red\n" + candyCalls.opening);
    for (const auto& [outcome, presses, fullRows, row] : cases) {
        SCOPED_TRACE(outcome);
        EXPECT_EQ(playToTheEnd(candyCalls), presses);
        EXPECT_THAT(rowPointedAt(), testing::StartsWith(row));

        // A candy is in sight twice when the called one lies on the card's faded one.
        std::map<double, int> coveredByRow;
        for (int number = 1; number <= 21; ++number)
            if (const auto pair = find("c" + std::to_string(number));
                pair.size() == 2 && pair[0].area == pair[1].area)
                ++coveredByRow[pair[0].area.y];
        EXPECT_EQ(std::ranges::count(coveredByRow | std::views::values, 3), fullRows);
        rig.run("tap Collect_BTN_01\nbalance\ninclude common/bonus-spin.inc\nuntil candyMachine");
    }
}

TEST_F(SinglePlay, NineTreasuresEndInTheResultToo) {
    constexpr double payout = 1000;
    const auto split = [](Random random) { return splitIntoDigs(payout, random); };
    std::uint64_t seed = 0;
    while (split(Random(seed)).size() < 9)
        ++seed;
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
    EXPECT_EQ(std::ssize(find("treasureChest")), digs - 1);
    EXPECT_TRUE(rig.sees("skull"));
    rig.run("tap Collect_BTN_01\nbalance");
}

class EachSinglePlay : public SinglePlay, public testing::WithParamInterface<RevealGame> {
protected:
    const RevealGame& game = GetParam();
};

TEST_P(EachSinglePlay, AnUnknownColourIsLoggedAndItsPayoutStillReachesTheResult) {
    rig.rewrite("UserMiniGame.play", [](net::Json& answer) {
        answer["outcome"] = "Pink";
        answer["payout"] = 77777.5;
    });
    rig.run(game.opening);
    playToTheEnd(game);
    EXPECT_TRUE(rig.sees("77778"));
    // The server paid nothing of the kind, so only the rewritten answer can have brought this.
    EXPECT_GT(rig.app().hud.balance(), 77777);
    EXPECT_THAT(rig.session().errorLog, testing::Contains(testing::HasSubstr("Pink")));
}

INSTANTIATE_TEST_SUITE_P(Bonus, EachSinglePlay, testing::Values(cardFlip, candyCalls, digging));

/// A game, its outcome, and the seconds after the first tap.
using Moment = std::tuple<RevealGame, std::string, double>;

class InterruptedPlay : public SinglePlay, public testing::WithParamInterface<Moment> {};

TEST_P(InterruptedPlay, ALogoutLeavesNoTimerTweenOrSound) {
    const auto& [game, outcome, seconds] = GetParam();
    const auto running = [this] {
        const Runtime& runtime = rig.runtime();
        return std::tuple(runtime.clock.timerCount(), runtime.clock.tweenCount(),
                          runtime.audio.channelCount());
    };
    rig.run("until Login_Guest_01");
    const auto onLoginPage = running();

    rig.run("server bonus " + outcome + "\n" + game.opening + "\ntap " + game.control);
    rig.wait(seconds);
    rig.run("navigate logout\nuntil Login_Guest_01\nwait 0.1");
    EXPECT_EQ(running(), onLoginPage);
}

// While a card folds, candies roll, the last call's wait runs, a chest lands and the skull burns.
INSTANTIATE_TEST_SUITE_P(Bonus, InterruptedPlay,
                         testing::Values(Moment{cardFlip, "Green", 0.05}, Moment{candyCalls, "Red", 0.7},
                                         Moment{candyCalls, "Green", 1.2}, Moment{digging, "Green", 1.1},
                                         Moment{digging, "Red", 1.3}));

} // namespace
} // namespace game
