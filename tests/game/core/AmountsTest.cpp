/*
 * Feeds the app answers with absurdly large amounts, one for each way chips or coins can come in,
 * and checks that none reaches the balance. Each case names the answer to damage, the member to
 * replace and the script that leads to it. The error window, the log and the balance are checked
 * first, then what closing the window leads to.
 */
#include "game/core/App.h"
#include "game/core/BetHud.h"
#include "support/Rig.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

/// An answer whose amount no screen could show, and how the player comes by it.
struct Absurd {
    // The member is a JSON pointer, so it begins with a slash and can reach into nested objects.
    std::string action, member;
    double amount;
    std::string trigger;
    /// Its sender would wait for ever without the answer.
    bool waits;
};

const std::string room = "server chips 100000\nserver level 20\ninclude common/room.inc\n";
const std::string gifts = "server gifts 1\nserver coins 50\ninclude common/facebook-gifts.inc\n";

// The sizes differ on purpose: 1.7e308 lies just under the largest double, so adding it to itself
// overflows, while 2e15 is still exact as a whole number and must be refused all the same. A
// negative amount is refused too.
const Absurd cases[] = {
    {"UserGame.spin", "/payout", 1.7e308, room + "server spin small\ntap Spin_01_UI", true},
    {"UserGame.spin", "/payout", 1e300, room + "server spin small\ntap Spin_01_UI", true},
    {"UserGame.spin", "/payout", 2e15, room + "server spin small\ntap Spin_01_UI", true},
    {"UserMiniGame.play", "/payout", 1e300, room + "include common/bonus-spin.inc\ntap Wheel_Spin_BTN_01",
     true},
    {"Level.levelUp", "/level_rwd", -1e300,
     "server xp-to-go 1\nserver spin loss\ninclude common/room.inc\ntap Spin_01_UI", true},
    {"Gstore.get", "/chips", 1e300,
     "include common/guest.inc\ntap BuyChips_01\nuntil Buy_Chips_BTN_01\nwait 1\ntap Buy_Chips_BTN_01\ntap "
     "Buy",
     false},
    {"Request.acceptReq", "/coins", 1e300, gifts + "tap accept#1", true},
    {"Progress.covtConsToChps", "/chips", 1e300, gifts + "tap Convert_BTN_01\ntap Convert Now", false},
    {"User.get", "/user_info/chips", 1e300, "tap Login_Guest_01", true},
};

// GoogleTest finds this by argument lookup and prints it for a failing case.
void PrintTo(const Absurd& absurd, std::ostream* out) {
    *out << absurd.action << absurd.member << " = " << absurd.amount;
}

class AbsurdAmount : public testing::TestWithParam<Absurd> {};

TEST_P(AbsurdAmount, IsLoggedCreditsNothingAndLeavesTheAnswerWithoutAResult) {
    const Absurd& absurd = GetParam();
    Rig rig;
    rig.rewrite(absurd.action, [&absurd](net::Json& answer) {
        answer[net::Json::json_pointer(absurd.member)] = absurd.amount;
    });
    rig.run(absurd.trigger);
    rig.run("until Oops! Something Went Wrong");

    const double balance = rig.app().hud.balance();
    // The largest start is 100000 chips, which takes seven characters even with a separator.
    EXPECT_LE(balance, 1e6);
    EXPECT_LE(rig.app().hud.balanceVal.get().size(), 7U);
    EXPECT_THAT(rig.session().errorLog,
                testing::Contains(testing::HasSubstr("beyond what the game can show")));
    rig.run("tap OK\nwait 5");
    EXPECT_EQ(rig.app().hud.balance(), balance);
    // Closing the window leads to the login page only where the sender could not go on without its
    // answer; elsewhere the player stays.
    EXPECT_EQ(rig.sees("Login_Guest_01"), absurd.waits);
}

INSTANTIATE_TEST_SUITE_P(Answers, AbsurdAmount, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Absurd>& info) {
                             // Test names may not contain dots, and they must be unique, so the
                             // index tells apart the cases that share an action.
                             std::string name = info.param.action + "_" + std::to_string(info.index);
                             std::ranges::replace(name, '.', '_');
                             return name;
                         });

} // namespace
