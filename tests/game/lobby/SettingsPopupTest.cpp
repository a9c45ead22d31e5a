#include "game/core/GlobalVars.h"
#include "game/core/SoundManager.h"
#include "support/Rig.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsPopupTest, ASwitchActsAtOnceAndLocksItsGroupUntilTheAnswer) {
    Rig rig;
    rig.run("include common/guest.inc\ntap Setting_Lobby_01\nuntil Cross_BTN_01");
    const game::App& app = rig.app();
    rig.hold("UserPref.update");

    rig.run("tap On_Btn#3");
    EXPECT_TRUE(app.soundFXs.muted());
    EXPECT_TRUE(app.voiceOvers.muted());
    rig.run("tap On_Btn#2\ntap On_Btn#1");
    EXPECT_FALSE(app.music.muted());
    EXPECT_FALSE(app.globals.LOCAL_NOTIFICATION);
    EXPECT_EQ(rig.sent("UserPref.update").size(), 2u);

    rig.release("UserPref.update");
    rig.run("wait 0.2\ntap On_Btn");
    EXPECT_TRUE(app.music.muted());
}

TEST(SettingsPopupTest, SwitchingTheUserLogsOutOfFacebook) {
    Rig rig;
    rig.run("include common/facebook.inc\ntap Setting_Lobby_01\nuntil Cross_BTN_01");
    ASSERT_FALSE(rig.app().globals.FRIENDS_LIST.empty());
    rig.run("drag 600 500 600 200\nwait 1\ntap Switch\ntap Login_Facebook_01\nuntil Continue");
    EXPECT_TRUE(rig.app().globals.FRIENDS_LIST.empty());
}

} // namespace
