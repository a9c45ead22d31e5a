/*
 * Checks the lobby's countdown text and the tables that place its rooms and leaderboard. Room
 * positions are texts from "1" to "7", and other texts give NaN.
 */
#include "game/layout/LeaderboardVars.h"
#include "game/layout/LobbyScreenVars.h"
#include "game/lobby/TimeTicker.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace game;

TEST(TimeTicker, WritesHoursOnlyWhenThereAreAny) {
    // Fractions of a second are dropped, so 59.9 reads 00:59. Hours appear from 3600 seconds on
    // and may take three digits: 360000 / 3600 = 100.
    const std::pair<double, const char*> cases[] = {
        {0, "00:00"},       {58, "00:58"},      {59.9, "00:59"},      {3599, "59:59"},
        {3600, "01:00:00"}, {3660, "01:01:00"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeTicker::timeText(seconds), text);
}

TEST(LobbyLayout, KnowsSevenPositions) {
    using Vars = LobbyScreenVars;
    for (const char* position : {"", "0", "8", "11"})
        for (const auto row : {Vars::iconRoomX, Vars::iconRoomY, Vars::lockLablesX, Vars::lockLablesY})
            EXPECT_TRUE(std::isnan(row(position))) << position;

    EXPECT_DOUBLE_EQ(Vars::lockLablesY("7"), 389.8);
    // Position 4 stands below position 1 in the same column, and 7 is back at the height of 1.
    EXPECT_EQ(Vars::iconRoomX("4")("iPad2"), Vars::iconRoomX("1")("iPad2"));
    EXPECT_GT(Vars::iconRoomY("4")("iPad2"), Vars::iconRoomY("1")("iPad2"));
    EXPECT_EQ(Vars::iconRoomY("7")("iPad2"), Vars::iconRoomY("1")("iPad2"));
}

TEST(LobbyLayout, TheLeaderboardIsAlikeOnBothIPhonesAndMostlyUnknownToTheTabs) {
    using Vars = LeaderboardVars;
    EXPECT_EQ(Vars::lbBaseX("iPhone1"), Vars::lbBaseX("iPhone2"));
    EXPECT_TRUE(std::isnan(Vars::lbBaseX("iPad2Tab")));
    // This row does have values for the tabs; with NaN on both sides the comparison would fail.
    EXPECT_EQ(Vars::recHeight("iPad3Tab"), 2 * Vars::recHeight("iPad2Tab"));
}
