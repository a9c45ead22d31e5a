/*
 * Takes the player from the login into the lobby and checks how it copes with broken or late
 * answers, early and repeated taps, locked rooms, the login bonus, the avatar editor and the
 * leaderboard. Many tests first alter the game_setup document or the User.get answer and then run
 * the login. That order matters, because the lobby is built from what arrives during the login.
 */
#include "engine/Runtime.h"
#include "game/core/GlobalVars.h"
#include "game/core/LobbyState.h"
#include "game/core/NavigationEvent.h"
#include "game/core/SoundManager.h"
#include "support/Rig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

using namespace game;

namespace {

constexpr const char* setupDocument = "game_setup";

// Lets a test edit the room list inside the setup document on its way to the game. The callback
// holds its own copy of change, since it runs when the response arrives, after this function has
// returned.
void rewriteRooms(Rig& rig, std::function<void(net::Json&)> change) {
    rig.rewriteHttp(setupDocument, [change](net::HttpResponse& response) {
        net::Json document = net::Json::parse(response.body);
        change(document["room_info"]);
        response.body = document.dump();
    });
}

// Sets one member of a section in the User.get answer. Section and member are captured as bare
// pointers, so the texts must outlive the callback, as string literals do.
void rewriteUser(Rig& rig, const char* section, const char* member, net::Json value) {
    rig.rewrite("User.get", [=](net::Json& answer) { answer[section][member] = value; });
}

} // namespace

TEST(Welcome, ADocumentThatIsNoJsonOrNeverComesLeadsBackThroughOneAlert) {
    // A document that cannot be parsed and one that never comes have to end alike.
    for (const bool silent : {false, true}) {
        Rig rig;
        if (silent)
            rig.hold(setupDocument);
        else
            rig.rewriteHttp(setupDocument, [](net::HttpResponse& response) { response.body = "<html>"; });
        // The long wait and the last check make sure that no second alert follows the first,
        // neither over the first one nor back at the login.
        rig.run("tap Login_Guest_01\n until Internet Connection Lost\n wait 11\n absent Logo_LMC\n"
                "tap OK\n until Login_Guest_01\n wait 1\n absent Internet Connection Lost");
    }
}

TEST(Welcome, TakesNoTapBeforeTheUserStateIsIn) {
    Rig rig;
    rig.hold("User.get");
    // The tap comes while the user state is held back. It must not claim the login bonus, so no
    // Progress.rwdBonus may go out.
    rig.run("tap Login_Guest_01\n until Logo_LMC\n tap 1100 140\n wait 1\n absent lock");
    EXPECT_TRUE(rig.sent("Progress.rwdBonus").empty());
    rig.release("User.get");
    rig.run("until lock\n absent shim\n until 0 / 500\n until profilePic1\n balance");
}

TEST(Welcome, TapsDuringTheBounceStartNothingElse) {
    Rig rig;
    rig.run("include common/guest.inc");
    EXPECT_TRUE(rig.app().music.soundIsPlaying("lobbyAmbienceMix"));
    std::vector<std::string> raised;
    // Declared after the vector, so it is destroyed before it; the handler refers to that vector.
    const Scope listening;
    rig.runtime().stage.content().on<NavigationEvent>(
        listening, [&](const NavigationEvent& event) { raised.push_back(event.id); });

    // The two taps by coordinates fall while the icon still bounces. They must neither raise
    // another event nor change the chosen room.
    rig.run("tap RedorizIriri_Icon\n tap 270 380\n tap 1232 56\n wait 1");
    EXPECT_EQ(raised, std::vector<std::string>{"play"});
    EXPECT_EQ(rig.app().globals.ROOM_ID, "RedorizIriri");
    EXPECT_EQ(rig.app().globals.ROOM_NO, "1");
    EXPECT_FALSE(rig.app().music.soundIsPlaying("lobbyAmbienceMix"));
}

TEST(Welcome, CountsTheOpenRoomsAndTakesALockOffWhenTold) {
    Rig rig;
    rig.run("server level 3\n include common/guest.inc\n until lock");
    EXPECT_EQ(rig.app().globals.ROOMS_UNLOCKD, 2);
    EXPECT_EQ(rig.app().globals.TOTAL_ROOMS, 7);
    // The signal alone takes a lock off, without a change of level. One lock is still in sight
    // after this room, and none after the next.
    rig.app().lobby.roomUnlocked.emit("VaDizUvoze");
    EXPECT_TRUE(rig.sees("lock"));
    rig.app().lobby.roomUnlocked.emit("DiredozAzuro");
    EXPECT_FALSE(rig.sees("lock"));
}

TEST(Welcome, SkipsARoomNamedLikeAPathAndFindsAPlaceForAnEighth) {
    Rig rig;
    // The second room's name contains a path, so the room is left out and the log mentions
    // name_en. The added room asks for position 8, one more than the seven the layout tables know,
    // and still has to get a place.
    rewriteRooms(rig, [](net::Json& rooms) {
        rooms[1]["name_en"] = "../Splash";
        rooms.push_back({{"id", 12}, {"name_en", "ZozudUdizo"}, {"req_level", "40"}, {"lobby_pos_id", 8}});
    });
    rig.run("include common/guest.inc\n absent ZozudUdizo_Icon");
    EXPECT_TRUE(std::ranges::any_of(
        rig.session().errorLog, [](const std::string& line) { return line.find("name_en") != line.npos; }));
    // Three drags bring the far end of the rooms into sight before the tap.
    rig.run("drag 1200 400 100 400\n drag 1200 400 100 400\n drag 1200 400 100 400\n wait 2\n"
            "tap ZozudUdizo_Icon\n until Need level: 40\n tap ComingSoon_Icon\n until Coming Soon");
}

TEST(LoginBonus, LessThanASecondIsReady) {
    Rig rig;
    rewriteUser(rig, "user_info", "bonus_time_left", 0.5);
    rig.run("include common/guest.inc");
    EXPECT_TRUE(rig.sees("Bonus_BTN_Lobby_02"));
}

TEST(LoginBonus, TheCountdownEndsWithItsLobby) {
    Rig rig;
    rewriteUser(rig, "user_info", "bonus_time_left", 100);
    // Leaves the lobby and enters it again. A countdown surviving from the first visit would count
    // alongside the second and take off twice as much; a single one leaves 100 - 10 = 90.
    rig.run("include common/guest.inc\n tap Login_Lobby_01\n include common/guest.inc\n wait 10.2");
    EXPECT_EQ(rig.app().globals.LMC_BONUSTIME_LEFT, 90);
}

TEST(LoginBonus, NotifiesOnlyAPlayerWhoAllowsIt) {
    for (const int allowed : {0, 1}) {
        Rig rig;
        rewriteUser(rig, "usr_pref", "send_local_notification", allowed);
        // The next bonus is due in 5 seconds: nothing may be notified after 4, and the 2 seconds
        // that follow go past it.
        rig.rewrite("Progress.rwdBonus", [](net::Json& answer) { answer["bonus_time_left"] = 5; });
        rig.run("include common/guest.inc\n tap Bonus_BTN_Lobby_02\n balance 12500\n wait 4");
        EXPECT_TRUE(rig.desktop().notified.empty());
        rig.run("wait 2\n until Bonus_BTN_Lobby_02");
        // The vector holds the text "allowed" times, none for 0 and one for 1, so a single
        // comparison serves both rounds.
        EXPECT_EQ(
            rig.desktop().notified,
            std::vector<std::string>(
                allowed, "LM Vedovo - Bonus Ready: Hey Guest! Your LM Vedovo Login Bonus Is Now Ready!"));
    }
}

TEST(MenuBar, OpensTheEditorByItselfOncePerIosDevice) {
    Rig rig("--platform ios");
    // The editor opens by itself at the first login. The restart keeps the device's memory of
    // that, so it stays shut the second time.
    rig.run("tap Login_Guest_01\n until Select Your Avatar\n restart\n include common/guest.inc\n wait 1\n"
            "absent Select Your Avatar");
}

TEST(Leaderboard, NamesTheNamelessAndShortensOnlyFacebookNames) {
    Rig rig;
    rig.rewrite("User.get", [](net::Json& answer) {
        // The first entry has no name and appears as "Guest 901". The other two names are both
        // long, but only the one with a Facebook id is cut, to 17 characters and dots.
        answer["glb_leadrbrd"] = net::Json::parse(R"([
            {"id": 901, "total_won": 70.5, "image_url": "3"},
            {"id": 902, "name": "A guest with a long name", "image_url": "9"},
            {"id": 903, "name": "A friend with a long name", "fb_user_id": "55"}])");
    });
    rig.run("server pictures off\n include common/guest.inc\n tap BTN_Leaders_Open_01\n until "
            "BTN_Leaders_Close_01");
    for (const char* shown : {"Guest 901", "70.5", "profilePic3", "A guest with a long name",
                              "A friend with a l...", "Leader_Image#2", "NA"})
        EXPECT_TRUE(rig.sees(shown)) << shown;
}
