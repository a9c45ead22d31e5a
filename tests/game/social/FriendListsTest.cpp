#include "engine/Runtime.h"
#include "engine/Window.h"
#include "game/core/GlobalVars.h"
#include "game/layout/ProfilePopupVars.h"
#include "game/social/InvitePopup.h"
#include "localserver/Server.h"
#include "support/Rig.h"

#include <gtest/gtest.h>

namespace game {
namespace {

void scrollToEnd(Rig& rig) {
    for (int fling = 0; fling < 8; ++fling)
        rig.run("drag 400 520 400 280");
    rig.wait(2);
}

TEST(FriendLists, TheSendListGrowsByPagesOfTwentyAndASearchShowsAll) {
    Rig rig;
    rig.run("server friends 45\ninclude common/facebook-gifts.inc\ntap Send Gifts");
    const std::vector<Friend>& friends = rig.app().globals.INSTALLED_FRIENDS_LIST;
    for (const int listed : {20, 40}) {
        scrollToEnd(rig);
        EXPECT_TRUE(rig.sees(friends[listed - 1].name));
        EXPECT_FALSE(rig.sees(friends[listed].name));
        rig.run("tap moreFriends");
    }
    scrollToEnd(rig);
    EXPECT_TRUE(rig.sees(friends[44].name));
    EXPECT_FALSE(rig.sees("moreFriends"));

    rig.run("tap searchTxt\ntype amara\nuntil " + friends[44].name);
    EXPECT_TRUE(rig.sees(friends[0].name));
    // So few do not scroll, or they would be stretched away from their place.
    rig.run("drag 400 300 400 700");
    EXPECT_EQ(rig.runtime().stage.hitTest({595, 325})->parent()->name(), "CheckBox");
}

TEST(FriendLists, AnInvitationGoesToTheTickedFriendsAndCarriesNoGift) {
    Rig rig;
    rig.run("include common/facebook.inc");
    const GlobalVars& globals = rig.app().globals;
    rig.runtime()
        .stage.content()
        .add(make<InvitePopup>(rig.app()))
        .at(ProfilePopupVars::popupX, ProfilePopupVars::popupY);
    rig.run("tap CheckBox#3\ntap CheckBox#1\ntap Invite Selected\ntap Send\nabsent CheckBox_selected");
    rig.until([&] { return !rig.server().graphPosts().empty(); });
    EXPECT_EQ(rig.server().graphPosts().back().fields,
              (net::Query{{"data", ""},
                          {"message", "You have received an invitation through LMC"},
                          {"title", "Invite Received"},
                          {"to", globals.INV_FRIENDS_LIST[2].id + "," + globals.INV_FRIENDS_LIST[0].id}}));
    EXPECT_TRUE(globals.selectedfriends.empty());
    rig.run("tap Invite All\nuntil You have received an invitation through LMC\\nTo 24 friends");
}

TEST(FriendLists, ATileOpensNoCardBeforeTheLevelsAreIn) {
    Rig rig;
    rig.hold("Friends.getInfo");
    rig.run("include common/facebook.inc\ntap Friends_Lobby_01\nuntil Cross_BTN_01\ntap Box_Friends#2");
    EXPECT_FALSE(rig.sees("User Summary"));
    rig.release("Friends.getInfo");
    rig.run("until 4\ntap Box_Friends#2\nuntil User Summary\nuntil 4");
    EXPECT_EQ(rig.app().globals.FBID_LEVEL.size(), 24u);
}

TEST(FriendLists, AThousandFriendsCostNoMoreThanTheRowsInSight) {
    Rig rig;
    rig.run("server friends 1000\ninclude common/facebook.inc");
    const int nodesBefore = rig.runtime().stage.nodeCount();
    const std::size_t picturesBefore = rig.sent("/picture").size();
    rig.run("tap Friends_Lobby_01\nuntil Cross_BTN_01");
    EXPECT_LE(rig.sent("/picture").size() - picturesBefore, 12u);

    for (int fling = 0; fling < 20; ++fling) {
        rig.run("drag 300 520 300 150\nwait 0.1");
        EXPECT_LE(rig.runtime().stage.nodeCount() - nodesBefore, 220);
        EXPECT_LE(measureFrame(rig.runtime()).drawCalls, 60);
    }
    rig.run("wait 3\nabsent Amara Okafor\nuntil picture:1000000000011*");
    EXPECT_EQ(rig.app().globals.FBID_LEVEL.size(), 1000u);
}

} // namespace
} // namespace game
