/*
 * Opens the level-up, room-unlocked, mini-game and paytable popups in a running app and checks
 * what they show, how often they close and what they post. Tests of sharing sign in through
 * Facebook first and read the local server's posts afterwards. Closing is observed through
 * navigation events on the stage, counted from the moment countRaised is called.
 */
#include "game/core/GlobalVars.h"
#include "game/core/MachineState.h"
#include "game/core/NavigationEvent.h"
#include "game/shows/MiniGameWin.h"
#include "support/Rig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

using namespace game;

namespace {

constexpr const char* facebookRoom = "include common/facebook.inc\ntap RedorizIriri_Icon\nuntil Spin_01_UI";

int postsWith(Rig& rig, const std::string& text) {
    // A post is sent after the tap that causes it, so it gets half a second to arrive before the
    // count.
    rig.wait(0.5);
    const std::string posts = rig.run("server posts");
    int count = 0;
    for (auto at = posts.find(text); at != std::string::npos; at = posts.find(text, at + 1))
        ++count;
    return count;
}

/// Counts how often the id is raised from now on.
void countRaised(Rig& rig, const std::string& id, int& count) {
    // The handler keeps a reference to count, so the variable must outlive the stage. The callers
    // declare it before their Rig for that reason.
    rig.runtime().stage.content().on<NavigationEvent>(
        [id, &count](const NavigationEvent& event) { count += event.id == id ? 1 : 0; });
}

TEST(LevelUp, OnlyCollectWithATickedBoxSharesAndTheBoxRemembers) {
    Rig rig;
    rig.run(facebookRoom);
    rig.run("navigate showLevelUp\ntap Cross_BTN");
    EXPECT_EQ(postsWith(rig, "me/feed"), 0);
    rig.run("navigate showLevelUp\ntap Check_Box_selected\ntap Collect_Reward_BTN_01");
    EXPECT_EQ(postsWith(rig, "me/feed"), 0);
    // Finding the unticked Check_Box here proves that the choice from the previous popup was kept.
    // Ticking it again brings the one post.
    rig.run("navigate showLevelUp\ntap Check_Box\ntap Collect_Reward_BTN_01");
    EXPECT_EQ(postsWith(rig, "me/feed"), 1);
}

TEST(LevelUp, ANewBetIsAnnouncedOnce) {
    Rig rig;
    rig.run("include common/room.inc");
    rig.app().globals.LEVELUP_NEWMAXBET_UNLOCKED = true;
    rig.app().machine.betpLine.push_back(12.5);
    rig.run("navigate showLevelUp\nuntil New Bet Unlocked:\nuntil 12.5\ntap Cross_BTN");
    // Waiting for LevelUp_Base first makes sure the popup is up before the text is looked for.
    rig.run("navigate showLevelUp\nuntil LevelUp_Base\nabsent New Bet Unlocked:");
}

TEST(RoomUnlocked, ARoomWithoutAPictureIsStillAnnouncedAndCanBeDismissed) {
    Rig rig;
    rig.run(facebookRoom);
    rig.app().globals.UNLOC_ROOMID = "Atlantis";
    rig.app().globals.PUBLISH_ACTION = true;
    rig.run("navigate showRoomUnlocked\nuntil BTN_PlayNow_01\ntap Cross_BTN\ngone BTN_PlayNow_01");
    EXPECT_EQ(postsWith(rig, ":earn"), 1);
}

TEST(MiniGameWin, ShowsTheAmountWithoutCreditingItAndSharesAsItsBoxSays) {
    struct Case {
        double amount;
        const char *title, *shown, *box;
        int storiesSoFar;
    };
    // The title follows the exact amount and the figure the rounded one: 0.3 is announced as a win
    // but shown as 0, and 999999.5 is shown as 1000000.
    const Case cases[]{{0, "Oops! Better luck next round.", "0", "tap Check_Box_selected", 0},
                       {0.3, "Congratulations! Bonus Game Won.", "0", "until Check_Box", 0},
                       {999999.5, "Congratulations! Bonus Game Won.", "1000000", "tap Check_Box", 1}};
    int closings = 0;
    Rig rig;
    rig.run(facebookRoom);
    countRaised(rig, "hideTheGame", closings);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.amount);
        closings = 0;
        rig.app().globals.MINIGAME_ON = true;
        const Ref<MiniGameWin> popup = rig.runtime().stage.content().add(make<MiniGameWin>(rig.app()));
        popup->drawGameOver(each.amount, "hideTheGame");
        const auto shows = [&](const char* text) {
            return std::ranges::any_of(popup->children(),
                                       [&](const auto& child) { return child->text() == text; });
        };
        EXPECT_TRUE(shows(each.title) && shows(each.shown));

        rig.run(each.box);
        // The second tap, at a fixed point, lands after Collect and must not raise the closing
        // event again.
        rig.run("tap Collect_BTN_01\ntap 640 470\nlogged MiniGameCompleted\nbalance");
        EXPECT_EQ(closings, 1);
        EXPECT_FALSE(rig.app().globals.MINIGAME_ON);
        EXPECT_EQ(postsWith(rig, "me/feed"), each.storiesSoFar);
        popup->dispose();
    }
}

TEST(Paytable, ASymbolWithoutAPictureIsSkippedAndTwoTapsCloseItOnce) {
    int closings = 0;
    Rig rig;
    rig.rewrite("Machine.getConfig", [](net::Json& answer) {
        answer["payouts"]["Unicorn"] = {{"3", {{"game_type", "GAME"}}}};
    });
    rig.run("include common/room.inc");
    countRaised(rig, "closePaytable", closings);
    // The tap at 140 40 follows the one on backtoGame while the paytable may still be leaving, and
    // the last second gives a second event time to show up.
    rig.run("tap PayTable_BTN_01_UI\ntap backtoGame\ntap 140 40\nuntil PaytableBg\ngone PaytableBg\nwait 1");
    EXPECT_EQ(closings, 1);
}

} // namespace
