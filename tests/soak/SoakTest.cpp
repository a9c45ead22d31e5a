// SOAK_SEEDS (one, or FIRST-LAST) and SOAK_MINUTES (of game time for each) make a run of your own. CTest
// knows only the seeds that the build found, so a range of new ones runs the program itself:
//
//     cd build/release/tests
//     SOAK_SEEDS=100-139 SOAK_MINUTES=300 ../bin/soak_tests --gtest_filter='Seeds/*'
//
// A failure names its seed and minutes, and the same line in build/check/tests replays it.

#include "soak/Soak.h"

#include "game/core/BetHud.h"
#include "soak/Checks.h"
#include "support/Rig.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>

namespace soak {
namespace {

std::string setting(const char* name, const char* usual) {
    const char* value = std::getenv(name);
    return value ? value : usual;
}

auto seeds() {
    const std::string range = setting("SOAK_SEEDS", "1-6");
    return testing::Range(std::stoi(range), std::stoi(range.substr(range.find('-') + 1)) + 1);
}

/// A balance is compared only where the traffic has told the game all that it needs to know, so a run that
/// seldom gets there would pass on "never stuck" alone. Over a hundred seeds of 15 minutes the fewest checks
/// made were 0.26 a minute and the most put off 0.66 a minute, and longer runs keep further from both; the
/// bounds leave room for seeds and machines that were not measured.
constexpr double fewestChecksPerMinute = 0.15, mostPutOffPerMinute = 1;

int eventsOf(const Tally& tally, const std::string& kind) {
    const auto found = tally.events.find(kind);
    return found == tally.events.end() ? 0 : found->second;
}

class SoakTest : public testing::TestWithParam<int> {};

TEST_P(SoakTest, LosesNoChipAndNeverGetsStuck) {
    const std::string minutes = setting("SOAK_MINUTES", "15");
    // Said first, since a sanitizer ends the program without another word from it.
    std::cout << "replay: SOAK_SEEDS=" << GetParam() << " SOAK_MINUTES=" << minutes << std::endl;
    Soak soak(GetParam());
    soak.run(std::stod(minutes));
    const Tally& tally = soak.tally();
    std::cout << tally.report();
    const double played = tally.seconds / 60;
    EXPECT_GE(eventsOf(tally, "balance checks"), std::floor(fewestChecksPerMinute * played))
        << "too few balances compared";
    EXPECT_LE(eventsOf(tally, "balance checks put off"), std::ceil(mostPutOffPerMinute * played))
        << "too many balance checks put off";
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest, seeds(), testing::PrintToStringParamName());

TEST(Soak, ASeedReplaysItsRun) {
    Soak first(7), second(7);
    first.run(2);
    second.run(2);
    EXPECT_EQ(first.tally().report(), second.tally().report());
    EXPECT_EQ(first.session().balance(), second.session().balance());
}

TEST(Soak, ItsChecksCanFail) {
    Rig rig;
    rig.run("include common/room.inc");
    const auto failsWith = [](const char* text) {
        return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(text));
    };
    const auto balance = [&] { checkBalance(rig.session(), Rest::Machine); };
    balance();

    rig.app().hud.balanceVal.set("9999");
    EXPECT_THAT(balance, failsWith("shown as \"9999\""));
    rig.app().hud.balanceVal.set("-nan");
    EXPECT_THAT([&] { checkScreen(rig.session()); }, failsWith("-nan"));
    rig.app().hud.balanceVal.set("10000");
    rig.app().hud.credit(0.25);
    EXPECT_THAT(balance, failsWith("10000.25 chips"));

    // The request ends with its login, so the reels turn for ever.
    rig.run("network drop UserGame.spin\ntap Spin_01_UI");
    rig.app().login.renew();
    EXPECT_THAT([&] { findWayOut(rig.session()); }, failsWith("nothing leads on"));
}

} // namespace
} // namespace soak
