/*
 * Damages one member at a time of one server answer, and checks that the player still gets back to
 * a screen where the game rests. Each row of the table is run as a test of its own, once for each
 * kind of harm. Within a test one rig plays the same row again and again with a rising member
 * number, until that number lies past the end of the answer. A hook on the answer does the damage,
 * while the test body drives the game, taps what the row names and looks for the way out.
 */
#include "device/FacebookBridge.h"
#include "driver/Finger.h"
#include "driver/Sight.h"
#include "soak/Checks.h"
#include "soak/Tampering.h"
#include "support/Rig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace soak {
namespace {

/// How a player comes by an answer, and what they then do that shows or uses it.
struct Scenario {
    /// The action, or a piece of the address.
    std::string answer;
    /// Commands from the login page on, while the answers are still whole.
    std::string opening;
    /// Where the opening ends, if it may be left out when the case before has ended there.
    std::optional<Rest> start;
    /// Commands up to the request.
    std::string trigger;
    /// What is tapped afterwards, as far as the game lets it be.
    std::vector<std::string> taps;
    /// A wrong name of a picture or sound is logged and skipped, which is as it should be.
    bool namesAssets = false;
    // Handed to the rig when it is built, so it holds for the whole test and not for a single
    // member.
    std::string settings;
    /// Only what lies within this member is harmed, if one is named.
    std::string part;
};

// These strings and the table below are initialised from top to bottom, and later ones are built
// from earlier ones, so a string must stand above its first use.
const std::string guest = "include common/guest.inc\n", facebook = "include common/facebook.inc\n";
const std::string room = "server chips 100000\nserver level 20\ninclude common/room.inc\n";
const std::string guestLogin = "tap Login_Guest_01\n",
                  facebookLogin = "tap Login_Facebook_01\ntap Continue\n";
const std::string gifts = "server gifts 1\nserver coins 50\ninclude common/facebook-gifts.inc\n";
const std::string gamble = "server spin small\nserver gamble win\ntap Spin_01_UI\ntap gambleButton_1\n";
const std::string buddies =
    "server level 7\n" + facebook + "server buddies\ninclude common/buddies-door.inc\n";
const std::string spin = "Spin_01_UI", cross = "Cross_BTN_01", firstRoom = "RedorizIriri_Icon";

// Two rows for the same answer need different parts, because the test's name is made of those two
// and must be unique: User.get stands here once whole and once for usr_sale.
const Scenario scenarios[] = {
    {.answer = "bootup.php",
     .trigger = "restart",
     .taps = {"Login_Facebook_01", "Continue", "Convert_BTN_01", cross, cross, "BuyChips_01"}},
    {.answer = "login.php", .trigger = guestLogin},
    {.answer = "game_setup.json",
     .trigger = "server spin loss\n" + guestLogin,
     .taps = {"BuyChips_01", cross, firstRoom, spin},
     .namesAssets = true},
    {.answer = "User.get",
     .trigger = "server bonus-time 0\n" + guestLogin,
     .taps = {"Bonus_BTN_Lobby_02", "BTN_Leaders_Open_01", "Invite_Lobby_01", cross, firstRoom}},
    {.answer = "User.get",
     .trigger = guestLogin,
     .taps = {"closeBtn"},
     .settings = "--platform ios",
     .part = "usr_sale"},
    {.answer = "Request.getAllReq", .trigger = "server gifts 1\n" + facebookLogin, .taps = {"accept"}},
    {.answer = "Feeds.collect", .trigger = "server feed-link\nrestart $value\n" + facebookLogin},
    {"User.updNameAndImg", guest, Rest::Lobby, "tap guestEditBtn\ntap input\ntype Al\ntap Save_BTN_01"},
    {"UserPref.update", guest, Rest::Lobby, "tap Setting_Lobby_01\nuntil Cross_BTN_01\ntap On_Btn"},
    {.answer = "Progress.rwdBonus", .trigger = "server bonus-time 0\n" + guest + "tap Bonus_BTN_Lobby_02"},
    {"Gstore.get",
     guest + "tap BuyChips_01\nuntil Buy_Chips_BTN_01\nwait 1",
     {},
     "tap Buy_Chips_BTN_01\ntap Buy"},
    {.answer = "Istore.get", .trigger = guestLogin + "tap buy_btn_1\ntap Buy", .settings = "--platform ios"},
    {.answer = "Request.acceptReq", .trigger = gifts + "tap accept#1"},
    {.answer = "Progress.covtConsToChps", .trigger = gifts + "tap Convert_BTN_01\ntap Convert Now"},
    {.answer = "Progress.covtConsStats",
     .trigger = gifts + "tap Convert_BTN_01\ntap Convert Now\ntap CheckBox*"},
    {.answer = "Friends.getInfo", .trigger = facebook + "tap Friends_Lobby_01", .taps = {"Box_Friends"}},
    {"Friends.getDetailInfo", facebook, Rest::Lobby,
     "tap Friends_Lobby_01\nuntil Cross_BTN_01\ntap Box_Friends"},
    {.answer = "Machine.getConfig",
     .opening = guest,
     .start = Rest::Lobby,
     .trigger = "server spin loss\ntap " + firstRoom,
     .taps = {"PayTable_BTN_01_UI", "backtoGame", spin},
     .namesAssets = true},
    {.answer = "Machine.getConfig",
     .trigger = buddies,
     .taps = {"Edit_01_Buddies", "BTN_Done_Buddy_01"},
     .part = "user_info"},
    {.answer = "UserSlotFrnds.update", .trigger = buddies + "tap Edit_01_Buddies\ntap BTN_Done_Buddy_01"},
    {.answer = "UserGame.spin",
     .opening = room,
     .start = Rest::Machine,
     .trigger = "server spin small\ntap " + spin,
     .namesAssets = true},
    {.answer = "UserGame.freeSpin",
     .opening = room,
     .start = Rest::Machine,
     .trigger = "server spin free-spins small\ntap " + spin + "\ntap FreeSpin_Start_BTN",
     .namesAssets = true},
    {.answer = "Level.levelUp",
     .trigger = "server xp-to-go 1\nserver spin loss\ninclude common/room.inc\ntap " + spin},
    {"UserMiniGame.play", room, Rest::Machine, "include common/bonus-spin.inc\ntap Wheel_Spin_BTN_01"},
    {"UserGamble.set", room, Rest::Machine, gamble},
    {"UserGamble.play", room, Rest::Machine, gamble, {"arrowHigh", "BTN_Take"}},
    {"UserGamble.claim", room, Rest::Machine, gamble + "tap arrowHigh\ntap BTN_Take"},
};

// The parameter is a row's index in the table and the kind of harm. The rig lives as long as the
// test, so what one case leaves behind is there when the next one starts; the place where it ended
// is kept for that reason.
class BrokenAnswersTest : public testing::TestWithParam<std::tuple<std::size_t, Harm>> {
protected:
    // Installs the hook once, for all cases of the test. Answers named after a .php or .json file
    // are caught as plain HTTP, so their body has to be parsed and written out again; the others
    // are known by their action and come as JSON already.
    BrokenAnswersTest() {
        session_.mayMissAssets = scenario_.namesAssets;
        if (!scenario_.answer.ends_with(".php") && !scenario_.answer.ends_with(".json"))
            rig_.rewrite(scenario_.answer, [this](net::Json& answer) { harm(answer); });
        else
            rig_.rewriteHttp(scenario_.answer, [this](net::HttpResponse& response) {
                net::Json answer = net::Json::parse(response.body);
                harm(answer);
                response.body = answer.dump();
            });
    }

    /// False when the answer has no member of that number.
    bool playCase(std::size_t member) {
        // A case may go straight to its trigger if the last one ended where the opening would have
        // ended. A row without a start matches no place, so its opening is played each time, even
        // when it is empty.
        if (place_ != scenario_.start) {
            if (place_ != Rest::LoginPage)
                rig_.run("navigate logout");
            // Done on the login page as well, since a case can end there with the player still
            // signed in to Facebook.
            rig_.app().device.facebook.logout();
            rig_.run(scenario_.opening);
        }
        // Setting the number arms the hook. It comes after the opening, whose answers must stay
        // whole, and before the trigger, since the answer may arrive while those commands still
        // run.
        member_ = member;
        answered_ = false;
        rig_.run(scenario_.trigger);
        rig_.until([this] { return answered_; });
        // Nothing was harmed, so the number lies past the last member and the test's loop ends
        // here.
        if (!harmed_)
            return false;

        for (const std::string& name : scenario_.taps)
            if (!tapIfOffered(name))
                break;
        // What a tap or an answer brings may take a moment to cover the screen.
        watch(session_, 1, [] { return false; });
        // Disarms the hook. Until here repeated answers were damaged too; from now on they come
        // whole, and the game has to recover.
        member_.reset();
        place_ = findWayOut(session_);
        checkScreen(session_);
        return true;
    }

    // The order of these three members matters: the rig is built from the scenario's settings, and
    // the session is taken from the rig.
    const Scenario& scenario_ = scenarios[std::get<0>(GetParam())];
    Rig rig_{scenario_.settings};
    driver::Session& session_ = rig_.session();
    // What was harmed in this case, for the failure message; empty when there was no such member.
    std::optional<std::string> harmed_;

private:
    // Runs for each matching answer, also those of the opening, which pass untouched because no
    // number is set while it plays.
    void harm(net::Json& answer) {
        if (!member_)
            return;
        const auto place = tamper(scenario_.part.empty() ? answer : answer[scenario_.part], *member_,
                                  std::get<1>(GetParam()));
        // Only the first answer after the trigger decides what is reported. A second one is harmed
        // just the same, but if it has fewer members it must not make the case look like the end
        // of the answer.
        if (!std::exchange(answered_, true))
            harmed_ = place;
    }

    // Gives the control five seconds to appear, and matches its name or its text. If several
    // match, the last one in the list is tapped. False makes the caller drop the remaining taps,
    // as they build on one another.
    bool tapIfOffered(const std::string& name) {
        std::optional<engine::Point> centre;
        watch(session_, 5, [&] {
            for (const driver::Sighting& control : driver::controlsInReach(rig_.runtime().stage))
                if (control.name == name || control.text == name)
                    centre = control.area.centre();
            // An OK on the screen ends the wait early, because an alert has come up in place of
            // what was hoped for.
            return centre || rig_.sees("OK");
        });
        if (centre)
            driver::tap(session_, *centre);
        return centre.has_value();
    }

    Rest place_ = Rest::LoginPage;
    std::optional<std::size_t> member_;
    bool answered_ = false;
};

// Counts up from member 0. An answer with 12 members takes 13 calls, the last of which harms
// nothing and returns false. Failed checks arrive as exceptions, and are caught here to add which
// member was harmed.
TEST_P(BrokenAnswersTest, LeaveAWayOut) {
    std::size_t member = 0;
    try {
        while (playCase(member))
            ++member;
    } catch (const std::exception& failure) {
        FAIL() << "with " << harmed_.value_or("nothing") << " harmed, " << failure.what();
    }
    // Without this the test would pass when not a single member had been harmed.
    EXPECT_GT(member, 0U);
}

// GoogleTest takes only letters, digits and underscores in such names, so dots are replaced:
// User.get with the part usr_sale becomes User_get_usr_sale_missing.
std::string nameOf(const testing::TestParamInfo<BrokenAnswersTest::ParamType>& info) {
    const auto& [index, harm] = info.param;
    const Scenario& scenario = scenarios[index];
    std::string name = scenario.answer + (scenario.part.empty() ? "" : "_" + scenario.part);
    std::ranges::replace(name, '.', '_');
    return name + (harm == Harm::Missing ? "_missing" : "_mistyped");
}

// Pairs each row with both kinds of harm, so a new row in the table brings two tests without a
// change here.
INSTANTIATE_TEST_SUITE_P(Answers, BrokenAnswersTest,
                         testing::Combine(testing::Range<std::size_t>(0, std::size(scenarios)),
                                          testing::Values(Harm::Missing, Harm::Mistyped)),
                         nameOf);

} // namespace
} // namespace soak
