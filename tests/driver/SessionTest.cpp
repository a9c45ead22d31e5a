/*
 * Tests the scripted session that plays the game: its commands and checks, the handling of faults,
 * the simulated network, and restarts. Scripts go in through the rig and a failing one ends in an
 * exception, whose message is compared as text. Where a script is not enough, the tests reach into
 * the running app to change or read its state.
 */
#include "game/core/App.h"
#include "game/core/BetHud.h"
#include "game/core/GlobalVars.h"
#include "game/core/LobbyState.h"
#include "support/Rig.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <nlohmann/json.hpp>

namespace {

using testing::HasSubstr;

// Gives the message of the exception that ends the commands, or "passed" when there is none, so
// that both results compare as text.
std::string failureOf(Rig& rig, const std::string& commands) {
    try {
        rig.run(commands);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "passed";
}

bool loggedIn(Rig& rig) {
    return rig.app().globals.LMC_LOGGED_IN;
}

TEST(Session, EveryCheckCanFail) {
    // Each script fails on the login page, and the second text is a part of its message. One rig
    // serves all cases, so a failure must leave the session usable. The Facebook case stands last
    // because it leaves an alert over the page.
    const std::pair<const char*, const char*> cases[] = {
        {"tap Nothing", "not in sight"},
        {"until Nothing", "has not appeared"},
        {"gone Login_Guest_01", "still there"},
        {"absent Login_Guest_01", "is there"},
        {"balance 7", "not 7"},
        {"server get level = 2", "has \"1\""},
        {"opened http", "is not in"},
        {"notified Bonus", "is not in"},
        {"logged login", "is not in"},
        {"exited", "still runs"},
        {"type abc", "no input"},
        {"wait soon", "no number"},
        {"dance", "no such command"},
        {"tap Login_Facebook_01\ntap Login_Guest_01", "covered by an alert"}};
    Rig rig;
    rig.run("until Login_Guest_01");
    for (const auto& [commands, reason] : cases)
        EXPECT_THAT(failureOf(rig, commands), HasSubstr(reason));
}

TEST(Session, TheBalanceIsCheckedWhereItIsShown) {
    Rig rig;
    rig.run("include common/guest.inc\nbalance 10000");
    // Changes the shown text and not the balance, so the check without a number must notice that
    // the two differ.
    rig.app().lobby.chipsBlcTxt.set("10001");
    EXPECT_THAT(failureOf(rig, "balance"), HasSubstr("the lobby shows \"10001\" for the 10000 chips"));
}

TEST(Session, AFaultFailsUnlessItIsAllowed) {
    Rig rig;
    // Throws once a second, so any wait of 1.5 seconds meets at least one fault; the second wait
    // passes only because the message is allowed.
    rig.runtime().clock.every(rig.app().scope, 1, [] { throw std::runtime_error("spilt milk"); });
    EXPECT_THAT(failureOf(rig, "wait 1.5"), HasSubstr("spilt milk"));
    EXPECT_EQ(failureOf(rig, "allow milk\nwait 1.5"), "passed");
}

TEST(Session, ReplaysExactly) {
    // Builds a new rig for each run and returns what is on screen together with the events logged.
    // Anything that depended on real time or on unseeded chance could make the two runs differ.
    const auto play = [] {
        Rig rig;
        rig.run("tap Login_Guest_01\nmonkey 20");
        return std::pair(driver::Interpreter(rig.session()).run("look").dump(),
                         rig.session().analyticsEvents());
    };
    EXPECT_EQ(play(), play());
}

TEST(Session, HoldsAndRewritesAnAnswer) {
    Rig rig;
    rig.hold("User.get");
    rig.rewrite("User.get", [](net::Json& answer) { answer["user_info"]["name"] = "Rewritten"; });
    rig.run("tap Login_Guest_01\nwait 2");
    EXPECT_FALSE(loggedIn(rig));

    rig.release("User.get");
    // A single frame is enough once the answer is released. The count of one request below shows
    // that the held answer was used and not one to a repeated request.
    rig.wait(driver::Session::frameSeconds);
    EXPECT_TRUE(loggedIn(rig));
    EXPECT_EQ(rig.app().hud.playerName, "Rewritten");
    EXPECT_EQ(rig.sent("User.get").size(), 1u);
}

TEST(Session, ARewriteThatChangesNothingFails) {
    // The misspelt User.gte matches no request, hence the count of 0. The rig lives inside the
    // statement, so that failures reported up to its destruction are caught as well.
    EXPECT_NONFATAL_FAILURE(
        {
            Rig rig;
            rig.rewrite("User.gte", [](net::Json& answer) { answer["user_info"]["name"] = "Rewritten"; });
            rig.run("include common/guest.inc");
        },
        "The rewrite of User.gte changed no answer (0 came");
}

TEST(Session, TheNetworkFailsLagsAndLoses) {
    Rig rig;
    // With a delay of 5 seconds the login page must still be absent after 4.5 and come later. The
    // network then fails User.get in two ways, dropping it and losing it, before it works again.
    rig.run(R"(network down
               until No Internet Connection
               network up
               network delay 5
               tap OK
               wait 4.5
               absent Login_Guest_01
               until Login_Guest_01
               network up
               network drop User.get
               tap Login_Guest_01
               wait 2
               network up
               network lose User.get
               wait 4
               network up)");
    rig.until([&] { return loggedIn(rig); });
    // The player taps once, so two of the three requests are the game's own repeats.
    EXPECT_EQ(rig.sent("User.get").size(), 3u);
}

TEST(Session, ARestartKeepsTheKeychainAndTheServer) {
    Rig rig("--platform ios");
    rig.run("tap Login_Facebook_01\ntap Continue");
    rig.until([&] { return loggedIn(rig); });

    rig.run("restart");
    EXPECT_FALSE(loggedIn(rig));
    // Nothing is tapped after the restart, so the login must come from what was kept. Restarted as
    // the other platform, the game shows the login page instead.
    rig.until([&] { return loggedIn(rig); });
    rig.run("restart --platform android\nuntil Login_Guest_01");
}

} // namespace
