/*
 * Operates the settings popup by taps and drags. Switches must act before the server answers, the
 * list must show whole rows below the title, and switching the user must forget the Facebook
 * friends. The sound and notification flags show a switch's effect, while the requests sent show
 * what reached the server.
 */
#include "driver/Sight.h"
#include "game/core/GlobalVars.h"
#include "game/core/SoundManager.h"
#include "game/layout/ProfilePopupVars.h"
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
    // The second switch is in another group and acts at once. The first shares its group with the
    // one still waiting, so the music plays on and two requests go out, not three.
    rig.run("tap On_Btn#2\ntap On_Btn#1");
    EXPECT_FALSE(app.music.muted());
    EXPECT_FALSE(app.globals.LOCAL_NOTIFICATION);
    EXPECT_EQ(rig.sent("UserPref.update").size(), 2u);

    rig.release("UserPref.update");
    rig.run("wait 0.2\ntap On_Btn");
    EXPECT_TRUE(app.music.muted());
}

TEST(SettingsPopupTest, TheListStandsBelowTheTitleBandAndRestsOnWholeRows) {
    using game::FriendsPopupVars, game::ProfilePopupVars;
    Rig rig;
    rig.run("include common/guest.inc\ntap Setting_Lobby_01\nuntil Cross_BTN_01");
    engine::Stage& stage = rig.runtime().stage;
    const engine::Rect sheet = driver::find(stage, "Settings_List_Base").at(0).area;
    EXPECT_GE(sheet.y,
              ProfilePopupVars::popupY + FriendsPopupVars::popupbaseY + FriendsPopupVars::popupbaseBand);

    const auto rowsInSight = [&] {
        int rows = 0;
        for (const driver::Sighting& seen : driver::look(stage))
            if (seen.area.x > sheet.x && (seen.name == "On_Btn" || seen.name == "Other_Btn_1")) {
                // The sighting's area is the part that can be seen, so a height below the node's
                // own means a row cut by the list's edge.
                const engine::Rect whole = seen.node->stageBounds();
                EXPECT_NEAR(seen.area.height, whole.height, 1e-9) << seen.name << " cut at y " << seen.area.y;
                EXPECT_TRUE(whole.y >= sheet.y && whole.bottom() <= sheet.bottom()) << seen.name;
                ++rows;
            }
        return rows;
    };
    EXPECT_EQ(rowsInSight(), 5);
    // The pause lets the list come to rest after the drag, since the whole-row rule is meant for a
    // list at rest.
    rig.run("drag 600 500 600 200\nwait 2");
    EXPECT_EQ(rowsInSight(), 4);
}

TEST(SettingsPopupTest, SwitchingTheUserLogsOutOfFacebook) {
    Rig rig;
    rig.run("include common/facebook.inc\ntap Setting_Lobby_01\nuntil Cross_BTN_01");
    // With a list that was empty from the start, the last check would prove nothing.
    ASSERT_FALSE(rig.app().globals.FRIENDS_LIST.empty());
    rig.run("drag 600 500 600 200\nwait 1\ntap Switch\ntap Login_Facebook_01\nuntil Continue");
    EXPECT_TRUE(rig.app().globals.FRIENDS_LIST.empty());
}

} // namespace
