/*
 * Checks the slot machine's rules as plain calculations, with no app, server or stage. The tests
 * cover the bet, the free-spin counter, the reels' timing, the reading of a spin's answer and the
 * strokes of a payline. Several inputs sit right at a limit, where a small change in rounding or
 * comparison would alter the result.
 */
#include "game/slots/Bet.h"
#include "game/slots/DrawPaylines.h"
#include "game/slots/FreeSpinRun.h"
#include "game/slots/ReelClock.h"
#include "game/slots/SpinResult.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace game;

TEST(Bet, StartsOnTheThirdStepOrTheTopOneAndWraps) {
    // With two steps there is no third, so the top one counts: 20 lines times 2 make 40.
    EXPECT_EQ(Bet(20, {1, 2}).total(), 40);
    Bet none(20, {});
    none.stepBet(1);
    EXPECT_EQ(none.total(), 0);
    EXPECT_EQ(none.maximum().total(), 0);

    Bet bet(10, {1, 2, 5, 10});
    EXPECT_EQ(bet.total(), 50);
    // Eleven lines wrap to 1, and two steps up from 5 go by way of 10 back to 1, giving 1 times 1.
    bet.setLines(11);
    bet.stepBet(1);
    bet.stepBet(1);
    EXPECT_EQ(bet.total(), 1);
    EXPECT_EQ(bet.maximum().total(), 100);

    // Zero lines wrap back to 10 and one step down from the lowest leads to 10. The new steps
    // leave that choice alone, so the total is 100 and not 150.
    bet.setLines(0);
    bet.stepBet(-1);
    bet.setSteps({1, 2, 5, 10, 15});
    EXPECT_EQ(bet.total(), 100);
}

TEST(FreeSpinRun, CountsWholeSpinsAndLosesNoneToRounding) {
    const struct {
        int before;
        double credit, totalBet, award;
        int after;
    } cases[] = {{0, 250, 50, 5, 5}, {1, 125, 50, 2.5, 3}, {0, 0.3, 0.1, 3, 3}, {0, 25, 50, 0.5, 0}};
    for (const auto& [before, credit, totalBet, award, after] : cases) {
        FreeSpinRun run{before};
        EXPECT_EQ(run.award(credit, totalBet), award);
        EXPECT_EQ(run.freeSpinCount, after);
    }
}

TEST(ReelClock, LandsFromTheLeftAtTheSameTimesUnlessTheOrderIsLate) {
    constexpr double prompt[] = {1.26, 1.56, 1.85, 2.15, 2.45};
    // An order up to 1.0 seconds keeps the usual landing times. One at 2.05 is 1.05 late and moves
    // each landing by as much.
    for (const auto& [order, delay] : {std::pair{0.06, 0.0}, {1.0, 0.0}, {2.05, 1.05}}) {
        ReelClock clock;
        clock.orderStop(order);
        for (int reel = 0; reel < reelCount; ++reel)
            EXPECT_NEAR(clock.landingTime(reel), prompt[reel] + delay, 0.01) << order;
    }
}

TEST(ReelClock, NeverJumpsAndOvershootsBeforeItRestsOnASymbol) {
    constexpr double step = 0.001, pitch = 162;
    for (const double order : {0.05, 0.5, 1.0, 1.01, 1.07, 2.05, 11.3}) {
        ReelClock running, stopping;
        stopping.orderStop(order);
        for (int reel = 0; reel < reelCount; ++reel) {
            SCOPED_TRACE(testing::Message() << "order " << order << ", reel " << reel);
            const double landed = stopping.landingTime(reel), rest = stopping.landingPitches(reel) * pitch;
            // At the moment of the order both clocks must agree, or the reel would jump when told
            // to stop.
            EXPECT_EQ(stopping.travel(reel, order), running.travel(reel, order));
            for (double time = step; time < landed; time += step) {
                // The lower bounds are positive, so the reel also never runs backwards before it
                // lands.
                const double speed =
                    (stopping.travel(reel, time) - stopping.travel(reel, time - step)) / step;
                ASSERT_GT(speed, time < 0.11 ? 700 : 1700) << time;
                ASSERT_LT(speed, 3000) << time;
            }
            // The reel lands 230 pixels too far and is back on a whole number of pitches 0.41
            // seconds later.
            EXPECT_NEAR(stopping.travel(reel, landed), rest + 230, 1e-6);
            EXPECT_EQ(stopping.travel(reel, landed + 0.41), rest);
        }
    }
}

namespace {

net::Json spinAnswer() {
    // Some numbers come as text, and the jackpot and game credits carry the id 3 while the tests
    // read room 2.
    return net::Json::parse(R"({
        "window": [["a","b","c","d","e"], ["f","g","h","i","j"], ["k","l","m","n","o"]],
        "stops": [0, 1, "2", 3, 4], "payout": "62.5",
        "progressives": {"JACKPOT_3": 900}, "credits": {"ROOM_2": 100, "GAME_3": 30},
        "outcomes": [{"outcome": "lose"}, {"outcome": "win", "payout": 0, "win": {"count": 3}},
                     {"outcome": "win", "payout": 62.5, "win": {"count": 5}}]})");
}

SpinResult readTwoLines(const net::Json& answer) {
    return SpinResult::read(Field::parse(answer.dump()), "2", 2);
}

} // namespace

TEST(SpinResult, TakesTheAwardsOfItsRoomAndTheLinesPlayed) {
    const SpinResult result = readTwoLines(spinAnswer());
    EXPECT_EQ(result.windowRow[2][1], "l");
    EXPECT_EQ(result.stops[2], 2);
    EXPECT_EQ(result.totalScatterPay, 100);
    EXPECT_EQ(result.jackpotPay + result.totalMinigameCredit, 0);
    // Only two lines are played, so the third outcome is ignored although it wins.
    ASSERT_EQ(result.wins.size(), 1);
    EXPECT_EQ(result.wins[0].line, 2);
    EXPECT_EQ(result.wins[0].count, 3);
    // 62.5 is exactly five times 12.5 and is not enough, while against 12 it is more than five
    // times the bet.
    EXPECT_FALSE(result.isMegaWin(12.5));
    EXPECT_TRUE(result.isMegaWin(12));
}

TEST(SpinResult, RefusesWhatCannotBeLaidOnTheReels) {
    const std::pair<const char*, net::Json> faults[] = {
        {"/window/2/4", nullptr}, {"/window", "abc"},       {"/stops/4", nullptr},
        {"/stops/0", -1},         {"/outcomes/1", nullptr}, {"/outcomes/1/win/count", 6}};
    for (const auto& [place, value] : faults) {
        // Each fault is put into a fresh answer, so it alone must cause the refusal.
        net::Json answer = spinAnswer();
        answer[net::Json::json_pointer(place)] = value;
        EXPECT_THROW(readTwoLines(answer), BadData) << place;
    }
}

TEST(DrawPaylines, BoxesTheMatchesAndRunsOnFromTheLastBox) {
    using DrawPaylines::Strokes;
    using DrawPaylines::trace;
    EXPECT_EQ(
        trace({0, 1, 2, 1, 0}, 4, 0),
        (Strokes{{{225, 114}, {309, 185}, {477, 340}, {645, 495}, {813, 340}, {981, 185}, {1058, 114}}}));

    const Strokes middle = trace({1, 1, 1, 1, 1}, 1, 1);
    ASSERT_EQ(middle.size(), 2);
    EXPECT_EQ(middle[0][1], (Point{229, 418}));
    EXPECT_EQ(middle[0][3], (Point{385, 266}));
    // The line leaves from x 385, the right edge of the box.
    EXPECT_EQ(middle[1].front(), (Point{385, 355}));

    const Strokes zigzag = trace({0, 2, 0, 1, 1}, 2, 5);
    // Links between boxes two rows apart stop at the box's edge instead of its centre.
    EXPECT_EQ(zigzag[1].back(), (Point{477, 495 - 81.5}));
    EXPECT_EQ(zigzag[3].back(), (Point{645, 162 + 64}));
    EXPECT_EQ(zigzag[5].size(), 1) << "boxes on neighbouring rows are not joined";
    EXPECT_EQ(zigzag[9], (std::vector<Point>{{1057, 340}, {1058, 162}}));
}
