#include "engine/Runtime.h"
#include "game/core/GlobalVars.h"
#include "game/social/FriendsProfilePopup.h"
#include "game/social/ProfileStats.h"
#include "support/Rig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace game;

namespace {

TEST(ProfileStatsTest, HalfADayCountsAsOne) {
    GlobalVars globals;
    globals.PLAYER_CREATED = 1000;
    globals.PLAYER_SERVERTIME = 1000 + 11 * 3600;
    EXPECT_EQ(ProfileStats::ofPlayer(globals).playingSince, "0 Days");
    globals.PLAYER_SERVERTIME += 3600;
    EXPECT_EQ(ProfileStats::ofPlayer(globals).playingSince, "1 Days");
}

struct FriendsCardTest : testing::Test {
    static constexpr const char* action = "Friends.getDetailInfo";
    Rig rig;

    void SetUp() override { rig.run("include common/facebook.inc"); }

    FriendsProfilePopup& open() {
        GlobalVars& globals = rig.app().globals;
        const std::string id = globals.INSTALLED_FRIENDS_LIST.at(0).id;
        globals.FBID_LEVEL = {{id, 71}, {id, 72}, {"another", 73}};
        FriendsProfilePopup& card = rig.runtime().stage.content().add(make<FriendsProfilePopup>(rig.app()));
        card.drawPopup(id, "Ada");
        return card;
    }
};

TEST_F(FriendsCardTest, ShowsTheLevelAtOnceAndTheStatisticsAsTheyCome) {
    rig.rewrite(action, [](net::Json& answer) {
        answer["stats"] = {{"total_won", -12.5}, {"last_unl_room", "9"}, {"total_spins", 1234567}};
    });
    open();
    EXPECT_TRUE(rig.sees("72"));
    EXPECT_TRUE(rig.sees("Loading"));
    rig.run("gone Loading\nuntil :    -12.5\nuntil :    9/7\nuntil :    1234567 Spins");
}

TEST_F(FriendsCardTest, AnAnswerWithoutStatisticsIsOnlyLogged) {
    rig.rewrite(action, [](net::Json& answer) { answer = {{"res_action", action}}; });
    open();
    rig.run("gone Loading\nabsent Oops*\nserver errors = A friend's profile came without statistics");
}

TEST_F(FriendsCardTest, ALostConnectionIsReportedAfterTheCardHasClosed) {
    rig.run("network drop Friends.getDetailInfo");
    open().dispose();
    rig.run("until Internet Connection Lost\ntap OK\nuntil Login_Guest_01");
}

} // namespace
