/*
 * Checks where the paytable strip puts its texts and symbols, without an app or a stage. Each test
 * writes payouts and symbol records as JSON, which stripOf wraps into a machine configuration and
 * lays out in a given style. The finders then return corners in the strip's own order, so
 * comparing with a list of points checks the number of entries as well as their places, and an
 * empty list means that nothing was laid out.
 */
#include "game/shows/PaytableStrip.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

using Points = std::vector<std::pair<double, double>>;

PaytableStrip stripOf(std::string_view payouts, std::string_view symbolInfo,
                      const PaytableStyle& style = PaytableStyle::general("RedorizIriri")) {
    // The fragments are pasted in as raw JSON, so a caller can pass "null" for a machine without
    // payouts.
    const std::string answer =
        R"({"configuration": {"reels": [["A"], ["A"], ["A"], ["A"], ["A"]]}, "payouts": )" +
        std::string(payouts) + R"(, "symbolInfo": )" + std::string(symbolInfo) + "}";
    return PaytableStrip::layOut(MachineConfig::read(Field::parse(answer), 0), style);
}

Points textsAt(const PaytableStrip& strip, std::string_view beginning) {
    Points corners;
    for (const PaytableStrip::Text& text : strip.texts)
        if (text.words.starts_with(beginning))
            corners.emplace_back(text.box.x, text.box.y);
    return corners;
}

Points symbolsAt(const PaytableStrip& strip, std::string_view name) {
    Points corners;
    for (const PaytableStrip::Symbol& symbol : strip.symbols)
        if (symbol.name == name)
            corners.emplace_back(symbol.corner.x, symbol.corner.y);
    return corners;
}

TEST(PaytableStrip, LinePaysStackUpwardsAndFreeSpinsRunDownwardsWhateverTheAnswersOrder) {
    const PaytableStrip strip = stripOf(
        R"({"A": {"5": {"payout": 1000}, "3": {"payout": 2.5}},
            "K": {"2": {"payout": 3}, "4": {"payout": 40}},
            "S": {"4": {"game_type": "ROOM", "credits": [8]}, "3": {"game_type": "ROOM", "credits": {"R": 5}}}})",
        R"([{"reel_elem_name": "A", "elem_order_id": 1}, {"reel_elem_name": "K", "elem_order_id": 2}])");
    EXPECT_EQ(textsAt(strip, "3 - 2.5"), (Points{{1178, 435}}));
    EXPECT_EQ(textsAt(strip, "5 - 1000"), (Points{{1178, 405}}));
    EXPECT_EQ(textsAt(strip, "2 - 3"), (Points{{1429, 470}}));
    EXPECT_EQ(textsAt(strip, "4 - 40"), (Points{{1429, 440}}));
    EXPECT_EQ(textsAt(strip, "3 - 5 Free Spins"), (Points{{624, 370}}));
    EXPECT_EQ(textsAt(strip, "4 - 8 Free Spins"), (Points{{624, 400}}));
}

TEST(PaytableStrip, EachRoleHasItsPlace) {
    const char* payouts = R"({"Seven": {"5": {"payout": 9, "pay_jackpot": "1"}},
                              "Both": {"2": {"payout": 1}, "3": {"game_type": "GAME"}},
                              "Strange": {"3": {"payout": 77, "game_type": "QUIZ"}},
                              "Slotless": {"3": {"payout": 88}}})";
    const char* records = R"([{"reel_elem_name": "Seven", "elem_order_id": 1, "is_jackpot": 1},
                              {"reel_elem_name": "Both", "elem_order_id": 2},
                              {"reel_elem_name": "Strange", "elem_order_id": 3},
                              {"reel_elem_name": "Slotless", "elem_order_id": 13}])";
    const PaytableStrip strip = stripOf(payouts, records);
    // Seven pays on a line and holds the jackpot, so it appears twice. Both has a line pay too,
    // yet its game entry gives it only the place at x 388.
    EXPECT_EQ(symbolsAt(strip, "Seven"), (Points{{1143, 170}, {100, 144}}));
    EXPECT_EQ(symbolsAt(strip, "Both"), (Points{{388, 170}}));
    for (const char* absent : {"3 - 77", "3 - 88", "Wild substitutes"})
        EXPECT_EQ(textsAt(strip, absent), Points{}) << absent;
    ASSERT_EQ(strip.symbols.size(), 3U);
    for (const PaytableStrip::Symbol& symbol : strip.symbols)
        EXPECT_EQ(symbol.inRow, symbol.corner.x == 1143) << symbol.name;
}

TEST(PaytableStrip, TheBuddiesStyleExplainsNoBonusAndTrustsNoJackpotRecord) {
    const char* records =
        R"([{"reel_elem_name": "J", "is_jackpot": true}, {"reel_elem_name": "W", "is_wild": 1}])";
    const PaytableStrip general = stripOf("null", records);
    // The record alone earns J its jackpot place in the general style, as there are no payouts
    // here. The buddies style leaves it out.
    EXPECT_EQ(symbolsAt(general, "J"), (Points{{100, 144}}));
    EXPECT_EQ(textsAt(general, "3 or more bonus").size(), 1U);

    const PaytableStrip buddies = stripOf("null", records, PaytableStyle::buddies());
    EXPECT_EQ(symbolsAt(buddies, "J"), Points{});
    EXPECT_EQ(textsAt(buddies, "3 or more bonus"), Points{});
    EXPECT_EQ(symbolsAt(buddies, "W"), (Points{{761, 170}}));
    EXPECT_EQ(textsAt(buddies, "Wild substitutes"), (Points{{718.25, 370}}));
}

} // namespace
