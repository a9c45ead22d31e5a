/*
 * Plays the slot machines through gateway calls and checks every answer against the configuration
 * and the balance the server itself reports. A test queues the kind of result it wants, sends a
 * bet and compares payout, credits, jackpot and chips with its own sums. Free spins and bonus
 * games come as credits from an earlier spin and have to be used with the matching stake. The
 * numbers build on a new guest's 10000 chips.
 */
#include "localserver/ServerFixture.h"

#include <cmath>

namespace localserver {
namespace {

struct Machine : ServerFixture {
    // The login runs in the constructor, so ServerFixture must have its server up by the end of
    // its own constructor, not in SetUp().
    Machine() { logInAsGuest(); }

    Field spin(SpinKind kind, const Json& stake, const char* action = "UserGame.spin") {
        // The result has to be queued before the call, as the server picks the outcome while
        // answering it.
        server_->queueSpin(kind);
        return call(action, stake);
    }

    static Json bonusPlay(int room, double wager) {
        return {{"room_id", std::to_string(room)},
                {"game_id", std::to_string(room)},
                {"bet_credits", net::decimal(wager)}};
    }
};

// Recomputes a spin from the configuration: the window from reels and stops, then each winning
// line from the pay table, and last the sum. A jackpot is no part of that sum.
void expectAsConfigured(const Field& result, const Field& config, double perLine) {
    for (int reel = 0; reel < 5; ++reel) {
        const auto strip = config["configuration"]["reels"][reel].elements();
        ASSERT_GE(strip.size(), 26U);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(result["window"][row][reel].text(),
                      strip[(result["stops"][reel].integer() + row) % strip.size()].text());
    }
    double total = 0;
    for (int line = 1; const auto& outcome : result["outcomes"].elements()) {
        // Paylines are numbered from 1. The counter moves on before losing lines are skipped, so
        // it stays in step with the outcomes. The line's row on the first reel gives the symbol to
        // look up; an entry of 20 at 5 a line pays 100.
        const int row = config["configuration"]["paylines"][line++][0].integer();
        if (outcome["outcome"].text() != "win")
            continue;
        const auto entry =
            config["payouts"][result["window"][row][0].text()][outcome["win"]["count"].integer()];
        EXPECT_EQ(outcome["payout"].number(), entry["payout"].number() * perLine);
        total += outcome["payout"].number();
    }
    EXPECT_EQ(result["payout"].number(), total);
}

TEST_F(Machine, EveryRoomPaysWhatItsTableShowsAndKeepsTheGamesBalance) {
    // Opens the rooms: the room 2 stake played here is refused at the starting level in the next
    // test.
    server_->setLevel(11);
    double balance = chips();
    for (const int room : {1, 2, 3, 7, 8, 10}) {
        SCOPED_TRACE(room);
        const std::string number = std::to_string(room);
        const auto config = call("Machine.getConfig", {{"room_id", number}});
        const int lines = room == 1 ? 10 : 20;
        const Json stake = bet(room, lines, 5);
        const double total = 5 * lines;
        double jackpot = config["user_info"]["jackpot"].number();
        const auto play = [&](SpinKind kind) {
            auto result = spin(kind, stake);
            expectAsConfigured(result, config, 5);
            // Each spin, the winning one included, first adds its share to the jackpot: at a share
            // of 0.01, a stake of 50 adds 0.5, or 3.5 over the seven spins.
            jackpot += total * config["roomInfo"]["jackpot_per"].number();
            balance +=
                result["payout"].number() + result["progressives"]["JACKPOT_" + number].number() - total;
            EXPECT_EQ(chips(), balance);
            return result;
        };
        EXPECT_EQ(play(SpinKind::Loss)["payout"].number(), 0);
        EXPECT_GT(play(SpinKind::SmallWin)["payout"].number(), 0);
        EXPECT_EQ(play(SpinKind::FiveTimes)["payout"].number(), 5 * total);
        EXPECT_GT(play(SpinKind::MegaWin)["payout"].number(), 5 * total);
        EXPECT_GT(play(SpinKind::FiveOfAKind)["payout"].number(), 0);
        const auto credits = play(SpinKind::FreeSpinsAndBonusGame)["credits"];
        // The product is 0 if either credit is, so one check covers both.
        EXPECT_GT(credits["ROOM_" + number].number() * credits["GAME_" + number].number(), 0);
        const double won = play(SpinKind::Jackpot)["progressives"]["JACKPOT_" + number].number();
        // The pot grows in fractions but is paid in whole chips: 100.5 pays 101.
        EXPECT_EQ(won, std::round(jackpot));
        EXPECT_EQ(call("Machine.getConfig", {{"room_id", number}})["user_info"]["jackpot"].number(), 0);
    }
}

TEST_F(Machine, RefusesABetThatThePlayerCannotMake) {
    Json crooked = bet(1, 2, 5);
    // Bends the second line on its last reel, while the rest of the bet stays valid.
    crooked["bet_lines"][1][4] = 1;
    // The 1000 chips of bet(1, 10, 100) and the 100 of bet(2, 20, 5) are within the guest's 10000,
    // so a lack of chips isn't what refuses them.
    for (const Json& stake : {bet(1, 11, 5), bet(1, 0, 5), bet(1, 10, 3), bet(1, 10, -5), bet(1, 10, 100),
                              bet(2, 20, 5), bet(11, 10, 5), crooked, Json()})
        EXPECT_TRUE(refused("UserGame.spin", stake)) << stake;
    // Half a chip short of the stake of 50 is refused; exactly 50 is enough and leaves 0.
    server_->setChips(49.5);
    EXPECT_TRUE(refused("UserGame.spin", bet(1, 10, 5)));
    server_->setChips(50);
    spin(SpinKind::Loss, bet(1, 10, 5));
    EXPECT_EQ(chips(), 0);
}

TEST_F(Machine, FreeSpinsAreCountedRenewedAndTiedToTheirBet) {
    const Json stake = bet(1, 7, 2);
    const auto award = [&](const char* action) {
        // The credit is told in chips, as spins times the stake of 7 * 2 = 14: 70 means five free
        // spins.
        return spin(SpinKind::FreeSpins, stake, action)["credits"]["ROOM_1"].integer() / 14;
    };
    EXPECT_TRUE(refused("UserGame.freeSpin", stake));
    int left = award("UserGame.spin");
    EXPECT_TRUE(refused("UserGame.freeSpin", bet(1, 7, 10)));
    EXPECT_TRUE(refused("UserGame.freeSpin", bet(1, 10, 2)));
    // The renewing spin uses up one itself: with 5 awarded twice, 5 + 5 - 1 = 9 are left to play.
    for (left += award("UserGame.freeSpin") - 1; left > 0; --left)
        EXPECT_EQ(spin(SpinKind::Loss, stake, "UserGame.freeSpin")["credits"]["ROOM_1"].number(), 0);
    EXPECT_TRUE(refused("UserGame.freeSpin", stake));
    // Just the first spin was paid for, and free spins bring no XP.
    EXPECT_EQ(chips(), 10000 - 14);
    EXPECT_EQ(server_->account().xp, 14);
}

TEST_F(Machine, ABonusCreditIsPlayedAsOftenAsItsGamePlays) {
    server_->setLevel(11);
    for (const auto& [room, plays] : {std::pair{1, 3}, {2, 3}, {3, 1}, {7, 1}, {8, 1}, {10, 3}}) {
        const double credit =
            spin(SpinKind::BonusGame, bet(room, 10, 1))["credits"]["GAME_" + std::to_string(room)].number();
        // The credit is split evenly over the plays: 30 in room 1 makes three plays at 10, each
        // paying 15, so 45 in all. The balance is read after the spin, which leaves its stake out
        // of the sum.
        const double wager = credit / plays, before = chips();
        // A refused wager must not use up a play, or the loop below would come up one short.
        EXPECT_TRUE(refused("UserMiniGame.play", bonusPlay(room, wager + 1)));
        for (int played = 0; played < plays; ++played) {
            server_->queueBonus("Orange");
            const auto result = call("UserMiniGame.play", bonusPlay(room, wager));
            EXPECT_EQ(result["outcome"].text(), "Orange");
            EXPECT_EQ(result["payout"].number(), 1.5 * wager);
        }
        EXPECT_TRUE(refused("UserMiniGame.play", bonusPlay(room, wager)));
        EXPECT_EQ(chips(), before + 1.5 * credit);
    }
}

TEST_F(Machine, ALevelUpNeedsItsXpAndPaysTheRewardAnnouncedBefore) {
    const auto range = call("User.get")["level_range"];
    server_->setXp(range["max_range"].number() - 1);
    EXPECT_TRUE(refused("Level.levelUp", {{"new_level", 2}}));
    // A stake of 1 brings the one XP that was missing: with a max_range of 100, 99 is refused and
    // 100 is enough.
    spin(SpinKind::Loss, bet(1, 1, 1));
    EXPECT_TRUE(refused("Level.levelUp", {{"new_level", 3}}));
    EXPECT_EQ(call("Level.levelUp", {{"new_level", 2}})["min_range"].number(), range["max_range"].number());
    // 10000 less the stake of 1, plus the reward that User.get named before the level was reached.
    EXPECT_EQ(chips(), 9999 + range["level_rwd"].number());
    EXPECT_TRUE(refused("Level.levelUp", {{"new_level", 2}}));
}

TEST_F(Machine, TheLeaderboardHoldsThePlayerInTheirTruePlace) {
    spin(SpinKind::Jackpot, bet(1, 10, 5));
    const auto user = call("User.get");
    const auto rows = user["glb_leadrbrd"].elements();
    EXPECT_GE(rows.size(), 20U);
    EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater(),
                                       [](const Field& row) { return row["total_won"].number(); }));
    const auto own = std::ranges::find(rows, userId_, [](const Field& row) { return row["id"].text(); });
    ASSERT_NE(own, rows.end());
    // The stake isn't taken off total_won: chips are 10000 - 50 + won, so won is chips - 9950.
    EXPECT_EQ((*own)["total_won"].number(), chips() - 9950);
}

TEST_F(Machine, TheBuddiesComeBackInTheOrderSaved) {
    server_->setLevel(7);
    const auto config = call("Machine.getConfig", {{"room_id", "7"}});
    EXPECT_TRUE(config["user_info"]["frn_inf"]["frnds_info"].elements().empty());
    EXPECT_EQ(config["payouts"]["diamond"][3]["game_type"].text(), "ROOM");
    // The picker lays the wild over slot 12, which takes no friend of its own.
    EXPECT_TRUE(config["symbolInfo"][11]["is_wild"].isTrue());
    EXPECT_EQ(config["symbolInfo"][11]["elem_order_id"].integer(), 12);

    Json list;
    // The ids fall from 900, so an answer sorted by id would come back in another order. The
    // twelfth entry gets 900 - 11 = 889.
    for (const auto& symbol : config["symbolInfo"].elements())
        list.push_back(
            {{"sym", symbol["reel_elem_name"].text()}, {"friend_id", std::to_string(900 - list.size())}});
    call("UserSlotFrnds.update", {{"room_id", "7"}, {"frnds_info", list.dump()}});
    // With one entry missing the list is refused. Had it been saved all the same, the wild would
    // have moved from index 11 to 10.
    list.erase(0);
    EXPECT_TRUE(refused("UserSlotFrnds.update", {{"room_id", "7"}, {"frnds_info", list.dump()}}));

    const auto last = call("Machine.getConfig", {{"room_id", "7"}})["user_info"]["frn_inf"]["frnds_info"][11];
    EXPECT_EQ(last["sym"].text(), "Wild");
    EXPECT_EQ(last["friend_id"].text(), "889");
}

} // namespace
} // namespace localserver
