/*
 * Drives the room whose symbols are friends' pictures, together with the picker that changes them,
 * through scripts run against a test server. The fixture enters the room before each test; tests
 * then hold, rewrite or drop answers to force a certain order between spins, saves, pictures and
 * level-ups. What they check is mostly that a late answer neither loses chips nor brings back a
 * screen the player has left.
 */
#include "driver/Sight.h"
#include "game/core/GlobalVars.h"
#include "game/core/MachineState.h"
#include "support/Rig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

using namespace game;

namespace {

struct BuddiesRoom : testing::Test {
    Rig rig;

    BuddiesRoom() { rig.run("include common/buddies.inc"); }

    void enterAgain() { rig.run("tap Home_01_HUD\ntap VaDizUvoze_Icon"); }
    void expectSettled() { rig.run("wait 5\nbalance"); }

    // Leaves the picker open over a running spin that will bring a level-up, as only one point is
    // missing at level 8. The server is set before the restart so that the new login starts from
    // that level.
    void editWhileSpinningUpALevel() {
        rig.run("server level 8\nserver xp-to-go 1\nrestart\ninclude common/facebook.inc\n"
                "include common/buddies-door.inc\nserver spin loss\ntap Spin_01_UI\ntap Edit_01_Buddies");
    }
    // Needs the level-up window in sight, since it begins with the tap that collects the reward.
    void playTheUnlockedRoom() {
        rig.run("tap Collect_Reward_BTN_01\ntap BTN_PlayNow_01\nuntil PayTable_BTN_01_UI");
        EXPECT_EQ(rig.app().globals.ROOM_ID, "VavodIduzOraro");
        expectSettled();
    }
};

TEST_F(BuddiesRoom, EachCellShowsTheFriendOfItsSymbolWithinTheDrawCallBudget) {
    rig.run("server spin small\ntap Spin_01_UI");
    EXPECT_LE(rig.mostDrawCallsUntil("Payline *"), 40);

    const std::vector<driver::Sighting> sights = driver::look(rig.runtime().stage);
    const std::vector<FriendSymbol>& friends = rig.app().machine.machineConfig.friends;
    int cells = 0;
    // Sights are compared in pairs, the friend's picture directly before its symbol, so the walk
    // starts at 1 to have a predecessor for each.
    for (std::size_t index = 1; index < sights.size(); ++index)
        if (const auto record = std::ranges::find(friends, sights[index].name, &FriendSymbol::sym);
            record != friends.end()) {
            EXPECT_EQ(sights[index - 1].name, "picture:" + record->friend_id);
            ++cells;
        }
    // Without this count the loop would also pass if no symbol had been found.
    EXPECT_EQ(cells, reelCount * rowCount);

    rig.run("tap Edit_01_Buddies\nuntil Room_04_PopUp_BG\nwait 1\ntap Frame_Friends_FB#2");
    EXPECT_LE(rig.mostDrawCallsUntil("OK_01"), 60);
}

TEST_F(BuddiesRoom, ASaveInMidSpinStillCreditsTheWinOnce) {
    // The save goes through once with the spin already answered and once with that answer held
    // back until the picker is gone.
    for (const bool answerIsLate : {false, true}) {
        const double before = rig.server().account().chips;
        if (answerIsLate)
            rig.hold("UserGame.spin");
        rig.run("server spin five-times\ntap Spin_01_UI\ntap Edit_01_Buddies\ntap BTN_Done_Buddy_01\n"
                "gone Room_04_PopUp_BG\nuntil Spin_01_UI");
        rig.release("UserGame.spin");
        expectSettled();
        // The exact rise catches both a win that was lost and one that was credited twice.
        EXPECT_EQ(rig.server().account().chips, before + 400);
    }
}

// One winning spin is followed by six losses, one for each free spin. The first save comes before
// any of them is played and the second when four are left, so two are played before it and four
// after. The bonus game must be offered after the first save but not again after the second.
TEST_F(BuddiesRoom, FreeSpinsAndABonusGameWonBeforeASaveArePlayedAfterItAtTheirBet) {
    const std::string save = "tap Edit_01_Buddies\ntap BTN_Done_Buddy_01\ngone Room_04_PopUp_BG\n";
    rig.run("tap Add_BTN_01_Buddies\nserver spin free-spins-and-bonus loss loss loss loss loss loss\n"
            "server bonus Green\ntap Spin_01_UI\nwait 1\n" +
            save +
            "until Bonus \\n Game\ntap FreeSpin_Start_BTN\nuntil candyMachine\ntap Spin_01_UI\n"
            "tap Collect_BTN_01\ngone candyMachine\ntap FreeSpin_Start_BTN\nserver get free-spins = 4\n" +
            save +
            "until FREE Spins\nabsent Bonus \\n Game\ntap FreeSpin_Start_BTN\nserver get free-spins = 0\n"
            "until PayTable_BTN_01_Buddies");
    expectSettled();
    EXPECT_EQ(rig.sent("UserGame.freeSpin").size(), 6U);
}

TEST_F(BuddiesRoom, PicturesThatNeverComeGiveWayToPlaceholdersAndAreDroppedWhenLate) {
    // With one picture held back, the room must stay shut at five seconds and still open later
    // with a placeholder.
    rig.hold("1007/picture");
    enterAgain();
    rig.run(
        "wait 5\nabsent Edit_01_Buddies\nuntil Edit_01_Buddies\nuntil friendPic\nabsent Room_04_PopUp_BG");

    // This time the player logs out while the picture is still awaited. Its late arrival must not
    // fill the textures that the logout emptied.
    enterAgain();
    rig.run("wait 2\nnavigate logout");
    rig.release("1007/picture");
    rig.wait(1);
    const GlobalVars& globals = rig.app().globals;
    EXPECT_FALSE(globals.ZUVIR_SLOTS_SET);
    EXPECT_TRUE(std::ranges::none_of(globals.ZUVIR_SYMBOL_TEXTURE,
                                     [](const auto& entry) { return entry.has_value(); }));
}

TEST_F(BuddiesRoom, ASymbolOfTwoFriendsShowsTheLaterUnlessItsPictureFails) {
    rig.rewrite("Machine.getConfig", [](net::Json& answer) {
        net::Json& records = answer["user_info"]["frn_inf"]["frnds_info"];
        records[11]["sym"] = records[0]["sym"];
    });
    // Copied before the room is entered again, because the rewritten configuration is loaded then
    // and a reference would follow it.
    const std::vector<FriendSymbol> friends = rig.app().machine.machineConfig.friends;
    const std::string earlier = "picture:" + friends[0].friend_id, later = "picture:" + friends[11].friend_id;
    const auto openPaytable = [this] {
        enterAgain();
        rig.run("until Edit_01_Buddies\ntap PayTable_BTN_01_Buddies\nuntil 3 - 6 Free Spins");
    };

    openPaytable();
    EXPECT_TRUE(rig.sees(later));
    EXPECT_FALSE(rig.sees(earlier));

    // Once the later friend's picture answers 404, the same symbol must fall back to the earlier
    // friend.
    rig.rewriteHttp(friends[11].friend_id + "/picture",
                    [](net::HttpResponse& response) { response.status = 404; });
    rig.run("tap backtoGame\ngone PaytableBg");
    openPaytable();
    EXPECT_TRUE(rig.sees(earlier));
}

TEST_F(BuddiesRoom, AnIdOfDotsAloneAsksForNoPictureOutsideItsOwnPlace) {
    rig.rewrite("Machine.getConfig", [](net::Json& answer) {
        net::Json& records = answer["user_info"]["frn_inf"]["frnds_info"];
        records[0]["friend_id"] = "..";
        records[1]["friend_id"] = ".";
    });
    // The fixture has already asked for pictures on its first entry, so only a higher count proves
    // that the changed ids were used.
    const std::size_t before = rig.sent("/picture").size();
    enterAgain();
    rig.run("until Edit_01_Buddies\nwait 2");

    const std::vector<net::HttpRequest> sent = rig.sent("/picture");
    ASSERT_GT(sent.size(), before);
    for (const net::HttpRequest& request : sent) {
        // The query is cut off so that the ending of the path can be compared. A segment of dots
        // would be resolved away, making /a/../picture the same as /picture.
        const std::string path = request.url.substr(0, request.url.find('?'));
        EXPECT_FALSE(path.ends_with("/./picture") || path.ends_with("/../picture")) << path;
    }
}

TEST_F(BuddiesRoom, AShortListOpensTheRoomAndAsksForAWholeOne) {
    rig.rewrite("Machine.getConfig",
                [](net::Json& answer) { answer["user_info"]["frn_inf"]["frnds_info"].erase(11); });
    enterAgain();
    rig.run("until picture:100000000001007\ntap BTN_Done_Buddy_01\nuntil Oops! Symbols Left Empty");
}

TEST_F(BuddiesRoom, ASaveThatGivesUpLeadsToTheLoginPage) {
    rig.run("network drop UserSlotFrnds.update\ntap Edit_01_Buddies\ntap BTN_Done_Buddy_01\n"
            "until Internet Connection Lost\ntap OK\nuntil Login_Facebook_01\nabsent Room_04_PopUp_BG");
}

TEST_F(BuddiesRoom, ALevelUpOverThePickerOutlastsTheSaveAndUnlocksTheLobbysNextRoom) {
    editWhileSpinningUpALevel();
    // Holding the save keeps the picker open until the level-up window lies over it; the window
    // must still be there to collect from once the save is answered.
    rig.hold("UserSlotFrnds.update");
    rig.run("tap BTN_Done_Buddy_01\nuntil LevelUp_Base");
    rig.release("UserSlotFrnds.update");
    rig.run("gone Room_04_PopUp_BG\nuntil Spin_01_UI");
    playTheUnlockedRoom();
}

TEST_F(BuddiesRoom, PlayNowTakesThePickerAwayWithItsRoomAndDropsItsSave) {
    editWhileSpinningUpALevel();
    // Here the player leaves for the new room while the save is unanswered. When the answer comes
    // at last, neither the picker nor its button may appear, and the new room must still take a
    // spin.
    rig.hold("UserSlotFrnds.update");
    rig.run("tap BTN_Done_Buddy_01\nuntil LevelUp_Base");
    playTheUnlockedRoom();
    rig.release("UserSlotFrnds.update");
    rig.run("wait 2\nabsent Room_04_PopUp_BG\nabsent Edit_01_Buddies\ntap Spin_01_UI");
}

} // namespace
