/*
 * Drives the whole game through a scripted rig and compares the display tree before and after
 * navigation. One test sends closing ids and expects an untouched tree; the other visits a room
 * and several screens and expects logout to bring back the bare login page.
 */
#include "game/core/GlobalVars.h"
#include "support/Rig.h"

#include <gtest/gtest.h>

namespace {

const engine::Node& root(Rig& rig) {
    return *rig.runtime().stage.content().children().front();
}

TEST(Router, AClosingIdWhoseScreenHasGoneDoesNothing) {
    Rig rig;
    rig.run("include common/room.inc");
    rig.app().globals.UNLOC_ROOMID = "ZozudUdizo";
    // Read once before the loop, so every id is held against the same starting state.
    const auto screens = root(rig).children();
    for (const char* id :
         {"hideLevelUp", "hideMySlotsLevelUp", "hideRoomUnlockedPlayGame", "hideOffersShowStore",
          "closeFriendsToReelPickerOpenVaDizUvoze", "closeFriendsToReelPickerCloseVaDizUvoze", "hideStore",
          "hideOutOfChips", "hideGambleGame", "noSuchId"}) {
        rig.app().navigate(id);
        ASSERT_EQ(root(rig).children(), screens) << id;
    }
}

TEST(Router, LogoutLeavesTheSplashAndALoginPageAndNothingRunning) {
    Rig rig;
    rig.run("until Login_Guest_01");
    // Counted on the first login page, so that a node left anywhere on the stage by the later
    // screens shows up, not just one directly under the root.
    const int nodes = rig.runtime().stage.nodeCount();
    rig.run("include common/room.inc\ntap Spin_01_UI");
    for (const char* id : {"showPaytable", "store", "showGetCash", "showEditProfile", "logout"})
        rig.run(std::string("wait 0.2\nnavigate ") + id);
    rig.run("until Login_Guest_01");

    EXPECT_EQ(root(rig).children().size(), 2);
    EXPECT_EQ(rig.runtime().stage.nodeCount(), nodes);
    EXPECT_EQ(rig.runtime().clock.tweenCount(), 0);
    EXPECT_EQ(rig.runtime().audio.channelCount(), 0);
    EXPECT_FALSE(rig.app().globals.LMC_LOGGED_IN);
}

} // namespace
