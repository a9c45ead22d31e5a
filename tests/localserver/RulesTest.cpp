/*
 * Checks the rules of the game in two ways. Exact cases put chosen symbols into a small hand-built
 * room, or read the bonus split and the level table directly, and compare the results with fixed
 * numbers. The simulation then plays each room of the catalogue with random spins from a fixed
 * seed, sends bonus credits through the same split, and holds the long-run rates to ranges.
 */
#include "localserver/rules/Catalogue.h"
#include "localserver/rules/Dice.h"
#include "localserver/rules/Spin.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <utility>

namespace localserver {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

/// A room of one line, along the top row, whose strips each hold one column of the window. The letters
/// are the jackpot symbol, a line symbol, bonus, scatter, wild and a blank.
Room roomShowing(std::string_view top, std::string_view middle) {
    constexpr std::string_view letters = "JLBSW.";
    // A pay table is indexed by the number of matching symbols, so entry 3 of L, 10, is what three
    // in a row pay. The symbols must stand in the order of `letters`, because the position of a
    // letter there serves as its symbol index.
    Room room{.symbols = {{"J", Role::Jackpot, {0, 0, 5, 50, 200, 1000}},
                          {"L", Role::Line, {0, 0, 0, 10, 20, 30}},
                          {"B", Role::Bonus, {0, 0, 0, 3, 6, 9}},
                          {"S", Role::Scatter, {0, 0, 0, 5, 10, 15}},
                          {"W", Role::Wild},
                          {".", Role::Line}},
              .paylines = {Payline{}}};
    for (std::size_t reel = 0; reel < reelCount; ++reel)
        room.strips[reel] = {letters.find(top[reel]), letters.find(middle[reel]), letters.find('.')};
    return room;
}

// JJWJL reads as a run of four J, since the wild joins it, and pays entry 4, 200. A run must begin
// on the first reel, so .LLLL pays nothing. The wild does not help B or S: BBWB. leaves two B and
// no credit. Scatters count in any row, so SSS.. above ....S makes four and gives 10 free spins.
TEST(Rules, LinesPayFromTheLeftAndTheWildSparesBonusAndScatter) {
    const struct {
        std::string_view top, middle;
        int pay, credit, freeSpins;
        bool jackpot;
    } cases[] = {
        {"LL.LL", "LLLLL", 0, 0, 0, false},   {"LWL.L", ".....", 10, 0, 0, false},
        {".LLLL", ".....", 0, 0, 0, false},   {"JJWJL", ".....", 200, 0, 0, false},
        {"JWJWJ", ".....", 1000, 0, 0, true}, {"BBBBL", ".....", 0, 6, 0, false},
        {"BBWB.", ".....", 0, 0, 0, false},   {"SSW..", ".....", 0, 0, 0, false},
        {"SSS..", "....S", 0, 0, 10, false},  {"LLL.S", "S.S..", 10, 0, 5, false},
    };
    for (const auto& each : cases) {
        const Spin spin = evaluate(roomShowing(each.top, each.middle), {}, 1);
        EXPECT_EQ(std::tuple(spin.pay, spin.bonusCredit, spin.freeSpins, spin.jackpot),
                  std::tuple(each.pay, each.credit, each.freeSpins, each.jackpot))
            << each.top;
    }
}

// Split plays 2.5 once but 3 as three plays of 1, while Thrice makes three plays of both 3 and 7,
// at wagers of 3 and 2.
TEST(Rules, ACreditIsSplitAsEachGamePlaysIt) {
    EXPECT_EQ(splitCredit(BonusPlays::Once, 37.5), (Plays{1, 37.5}));
    EXPECT_EQ(splitCredit(BonusPlays::Split, 2.5), (Plays{1, 2.5}));
    EXPECT_EQ(splitCredit(BonusPlays::Split, 3), (Plays{3, 1}));
    EXPECT_EQ(splitCredit(BonusPlays::Thrice, 3), (Plays{3, 3}));
    EXPECT_EQ(splitCredit(BonusPlays::Thrice, 7), (Plays{3, 2}));
}

// The end of a level is the exact start of the next, so there is neither a gap nor an overlap
// between them.
TEST(Rules, LevelsJoinUpAndNeverEnd) {
    const Catalogue catalogue = loadCatalogue();
    for (int number = 1; number < 100; ++number) {
        EXPECT_LT(catalogue.level(number).start, catalogue.level(number).end);
        EXPECT_EQ(catalogue.level(number).end, catalogue.level(number + 1).start);
    }
}

TEST(Rules, RoomsOpenAtAGoodPace) {
    const Catalogue catalogue = loadCatalogue();
    const auto spinsUntil = [&](const Room& wanted, const Room& played) {
        // The third bet size on all lines of the played room is the stake of one spin, and the
        // start of the wanted level divided by it gives a number of spins.
        const double openingBet = catalogue.bets.at(2).chips * static_cast<double>(played.paylines.size());
        return catalogue.level(wanted.level).start / openingBet;
    };
    EXPECT_LE(spinsUntil(catalogue.rooms.at(1), catalogue.rooms.at(0)), 30);
    // An hour, at six seconds a spin.
    EXPECT_LE(spinsUntil(catalogue.rooms.back(), catalogue.rooms.at(1)), 600);
}

struct Tally {
    // The counts are doubles, so the ratios below keep their fractions, and a count of zero as
    // divisor gives infinity, which fails an upper bound instead of trapping.
    double spins = 0, staked = 0, won = 0;
    double wins = 0, megaWins = 0, freeSpinAwards = 0, bonusGames = 0, jackpots = 0;
};

/// On all lines, at a line bet of 1.
Tally simulate(const Room& room, int paidSpins) {
    const std::size_t lines = room.paylines.size();
    // The fixed seed repeats the same spins on each run, so a failure can be reproduced.
    Dice dice(1);
    Tally tally;
    double jackpot = 0;
    for (int paid = 0; paid < paidSpins; ++paid) {
        tally.staked += static_cast<double>(lines);
        // The pot takes its share before the spin, so a jackpot won on this very spin includes it.
        jackpot += static_cast<double>(lines) * room.jackpotShare;
        // One paid spin starts the count and free spins extend it: an award of 10 on the paid spin
        // makes 11, and 10 remain after the decrement. Free spins can win further ones, but add
        // nothing to the stake.
        for (int left = 1; left > 0; --left) {
            const Spin spin = randomSpin(room, lines, dice);
            left += spin.freeSpins;
            // The exchange pays out the whole pot and empties it in one step, on top of the
            // regular pay.
            tally.won += spin.pay + (spin.jackpot ? std::exchange(jackpot, 0) : 0);
            // Each play draws its own colour, so a credit split into three plays has three
            // separate outcomes.
            if (spin.bonusCredit > 0)
                for (Plays plays = splitCredit(room.bonusPlays, spin.bonusCredit); plays.count > 0;
                     --plays.count)
                    tally.won += plays.wager * drawColour(dice).multiplier;
            tally.spins += 1;
            // Only `pay` makes a win here; a spin that brings just a bonus credit or free spins is
            // not counted.
            tally.wins += spin.pay > 0;
            tally.megaWins += isMegaWin(spin, lines);
            tally.freeSpinAwards += spin.freeSpins > 0;
            tally.bonusGames += spin.bonusCredit > 0;
            tally.jackpots += spin.jackpot;
        }
    }
    return tally;
}

TEST(Rules, AMillionSpinsShowEveryRoomTuned) {
    const Catalogue catalogue = loadCatalogue();
    ASSERT_EQ(catalogue.rooms.size(), 6U);
    for (const Room& room : catalogue.rooms) {
        SCOPED_TRACE(room.name);
        const Tally tally = simulate(room, 1'000'000);
        // The return is measured against paid stakes, but the other rates against all spins, free
        // ones included.
        const double returned = 100 * tally.won / tally.staked, wins = 100 * tally.wins / tally.spins,
                     megaWins = 100 * tally.megaWins / tally.spins,
                     freeSpins = tally.spins / tally.freeSpinAwards, bonus = tally.spins / tally.bonusGames;
        // The jackpot rate is printed only; no range is asserted for it.
        fmt::print("{:15} returns {:.1f} %, wins {:.1f} %, mega wins {:.1f} %; free spins every {:.0f}, "
                   "bonus game every {:.0f}, jackpot every {:.0f}\n",
                   room.name, returned, wins, megaWins, freeSpins, bonus, tally.spins / tally.jackpots);
        EXPECT_THAT(returned, AllOf(Ge(94), Le(97)));
        EXPECT_THAT(wins, AllOf(Ge(25), Le(45)));
        EXPECT_THAT(megaWins, AllOf(Ge(2), Le(4)));
        EXPECT_THAT(freeSpins, AllOf(Ge(40), Le(100)));
        EXPECT_THAT(bonus, AllOf(Ge(40), Le(100)));
    }
}

} // namespace
} // namespace localserver
