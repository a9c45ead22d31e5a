/*
 * Drives whole rooms of the slot machine against a local server and checks reels, winning lines,
 * credits, free spins and levels as a player would meet them. A test usually alters or holds
 * server answers first, then enters a room, queues outcomes and taps the spin button. Holding an
 * answer lets a test free the room or keep the reels running while a request is open. The HUD's
 * balance is compared with the server's account, which shows a win that was credited twice or not
 * at all.
 */
#include "driver/Sight.h"
#include "engine/Window.h"
#include "game/core/BetHud.h"
#include "game/core/GlobalVars.h"
#include "game/core/LobbyState.h"
#include "game/core/MachineState.h"
#include "game/core/SoundManager.h"
#include "support/Rig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace game;

namespace {

using SymbolRows = std::vector<std::vector<std::string>>;

struct MachineTest : testing::Test {
    Rig rig;

    App& app() { return rig.app(); }
    double now() { return rig.runtime().clock.now(); }

    void enter() { rig.run("include common/room.inc"); }
    // The outcomes must be queued before the tap, since the tap sends the request. Further words
    // serve later spins, free ones included: "free-spins loss" awards spins now and lets the first
    // of them lose.
    void spin(const std::string& outcomes) { rig.run("server spin " + outcomes + "\ntap Spin_01_UI"); }
    /// As the picker does it, which works at any moment.
    void freeTheRoom() { rig.run("navigate backtomenuShow"); }

    void expectSettled() {
        // Five seconds let late answers and running counts finish before the two balances are
        // compared.
        rig.wait(5);
        EXPECT_EQ(app().hud.balance(), rig.server().account().chips);
    }

    /// The symbols in the window of reels at rest.
    SymbolRows shownWindow() {
        SymbolRows rows(rowCount);
        std::vector<driver::Sighting> sights = driver::look(rig.runtime().stage);
        // Going from left to right fills each row in reel order, which makes it comparable with a
        // row of the server's window.
        std::ranges::stable_sort(sights, {}, [](const driver::Sighting& sight) { return sight.area.x; });
        // The row comes from the symbol's centre: a y of 300 gives (300 - 96) / 162 = 1.26, hence
        // row 1. A symbol below the last row makes at() throw, which fails the test.
        for (const driver::Sighting& sight : sights)
            if (std::ranges::count(app().machine.machineConfig.symbolInfo, sight.name, &SymbolInfo::name))
                rows.at(static_cast<std::size_t>((sight.area.centre().y - 96) / 162)).push_back(sight.name);
        return rows;
    }
};

} // namespace

TEST_F(MachineTest, EveryRoomHasItsSymbolsAndKeepsToItsBudgets) {
    const auto texturesAtRest = [this] {
        rig.wait(3);
        return static_cast<double>(engine::measureFrame(rig.runtime()).textureBytes);
    };
    rig.run("server level 11\ninclude common/guest.inc");
    // Each later lobby is compared with this first one, not with the one before, so small
    // leftovers from several rooms add up and show.
    const double firstLobby = texturesAtRest();
    for (const RoomInfo& room : app().lobby.catalogue.roomArray) {
        if (room.name == buddiesRoom || !room.opensAt(11))
            continue;
        SCOPED_TRACE(room.name);
        // These globals are set by hand because the test navigates straight to play without
        // touching the room's icon.
        app().globals.ROOM_ID = room.name;
        app().globals.ROOM_NO = room.id;
        rig.run("navigate play\nuntil Spin_01_UI");
        for (const auto& strip : app().machine.machineConfig.reels)
            for (const std::string& symbol : strip)
                EXPECT_TRUE(app().machine.assets.findTexture(symbol)) << symbol;

        spin("mega");
        EXPECT_LE(rig.mostDrawCallsUntil("MegaWin"), 40);
        EXPECT_LE(rig.mostDrawCallsUntil("Spin_01_UI"), 60);
        rig.run("tap Home_01_HUD\nbalance");
        EXPECT_FALSE(app().globals.MEGAWIN_ASSETS);
        // Only the particles' small pictures stay.
        EXPECT_NEAR(texturesAtRest(), firstLobby, 256 * 1024);
    }
}

TEST_F(MachineTest, TheReelsLandOnTheAnswersWindowOnTimeEvenOffShortStrips) {
    SymbolRows window;
    // Two symbols are fewer than the window's rows, so the last reel must repeat its strip or take
    // symbols from the answer.
    rig.rewrite("Machine.getConfig", [](net::Json& answer) {
        answer["configuration"]["reels"][4] = {"A", "K"};
    });
    // These rewrites change nothing and only keep a copy of the window that the server sent last.
    for (const char* action : {"UserGame.spin", "UserGame.freeSpin"})
        rig.rewrite(action, [&window](net::Json& answer) { window = answer["window"]; });
    enter();

    spin("loss");
    const double start = now();
    rig.run("until Spin_01_UI");
    EXPECT_NEAR(now() - start, 2.45, 0.05);
    rig.wait(0.5);
    EXPECT_EQ(shownWindow(), window);

    // With the answer held back, the reels have to keep running past their usual 2.45 seconds, and
    // the music with them.
    rig.hold("UserGame.spin");
    spin("free-spins loss");
    rig.wait(3);
    EXPECT_TRUE(app().soundFXs.soundIsPlaying("reelSpinMusic"));
    rig.release("UserGame.spin");
    rig.wait(2);
    EXPECT_FALSE(app().soundFXs.soundIsPlaying("reelSpinMusic"));
    EXPECT_EQ(shownWindow(), window);

    // A free spin's answer comes while the reels still hop.
    rig.run("tap FreeSpin_Start_BTN\nuntil FreeSpin_Counter_BG\nwait 3");
    EXPECT_EQ(shownWindow(), window);
}

TEST_F(MachineTest, AReelSetsOffFromWhereItStandsAfterAQuickTapOrAHop) {
    // The last reel's symbols keep their spacing, so one of them tells its place within a pitch.
    const auto place = [this] {
        // The full height of 160 leaves out symbols that the window's edge cuts off, whose visible
        // y would not follow the reel.
        for (const driver::Sighting& sight : driver::look(rig.runtime().stage))
            if (sight.area.x == 898 && sight.area.height == 160)
                return sight.area.y;
        throw std::runtime_error("the last reel is empty");
    };
    const auto longestStep = [&](int frames, double last) {
        double longest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // A different symbol may be the one found after a frame. If the reel moves 30 down and
            // the next symbol up is found, y changes by -132, and the remainder by 162 gives back
            // 30.
            rig.wait(1.0 / 60);
            const double before = std::exchange(last, place());
            longest = std::max(longest, std::abs(std::remainder(last - before, 162)));
        }
        return longest;
    };
    enter();
    spin("loss free-spins loss");
    rig.run("until Spin_01_UI\nwait 0.08");
    // Read before the tap, while the reel is still settling, so that the step across the tap is
    // measured too.
    const double settling = place();
    rig.run("tap Spin_01_UI");
    EXPECT_LT(longestStep(1, settling), 45);

    rig.run("tap FreeSpin_Start_BTN\nuntil FreeSpin_Counter_BG");
    // At 60 frames a second, 50 pixels per frame is a speed of 3000 pixels a second.
    EXPECT_LT(longestStep(20, place()), 50);
}

TEST_F(MachineTest, ASymbolWithoutAPictureIsLoggedOnce) {
    rig.rewrite("Machine.getConfig",
                [](net::Json& answer) { answer["configuration"]["reels"][0] = {"Plum"}; });
    rig.run("allow Plum");
    enter();
    spin("small");
    rig.run("until gambleButton_1\nbalance");
    // The whole first reel consists of Plum, yet the log must hold exactly this one entry.
    EXPECT_EQ(rig.run("server errors"), "No texture \"Plum\"");
}

TEST_F(MachineTest, AnEffectThatThrowsIsLoggedAndTheChainGoesOn) {
    enter();
    rig.run("allow vector");
    spin("mega");
    // Drawing the winning lines now throws.
    app().machine.machineConfig.plin.clear();
    rig.run("until MegaWin\nuntil Spin_01_UI\nbalance");
    EXPECT_NE(rig.run("server errors"), "");
}

TEST_F(MachineTest, WinningLinesTakeTurnsUntilTheLinesChange) {
    rig.rewrite("UserGame.spin", [](net::Json& answer) {
        answer["outcomes"][2] = {{"outcome", "win"}, {"payout", 12.5}, {"win", {{"count", 3}}}};
        answer["outcomes"][6] = {{"outcome", "win"}, {"payout", 0}, {"win", {{"count", 4}}}};
    });
    enter();
    spin("loss");
    // The first message waits for the last reel to land at 2.45 seconds, and each figure counts
    // from the message before.
    const std::pair<const char*, double> turns[] = {{"Payline 3 Paid: 12.5", 2.45 + 2.1},
                                                    {"Payline 7: You got a Bonus Game!", 2.1},
                                                    {"Payline 3 Paid: 12.5", 2.1 + 1.8}};
    for (const auto& [message, seconds] : turns) {
        const double start = now();
        rig.until([&] { return rig.sees(message); });
        EXPECT_NEAR(now() - start, seconds, 0.05) << message;
    }

    rig.run("tap Add_BTN_01_UI#1");
    EXPECT_FALSE(app().soundFXs.soundIsPlaying("Reel_Match"));
    // The wait is longer than the 2.1 seconds of a turn, so a cycle still running would show its
    // next message.
    rig.run("wait 2.5\nabsent Payline *");
}

TEST_F(MachineTest, AWinIsCreditedOnceWheneverTheRoomIsFreed) {
    rig.run("include common/guest.inc");
    // Before the answer, and during the spin, the lines, the jackpot's count, the mega win's and its
    // wind-down.
    for (const double seconds : {0.0, 1.0, 2.7, 3.2, 6.1, 8.6}) {
        SCOPED_TRACE(seconds);
        rig.run("tap RedorizIriri_Icon");
        rig.hold("UserGame.spin");
        spin("jackpot");
        if (seconds > 0)
            rig.release("UserGame.spin");
        rig.wait(seconds);
        freeTheRoom();
        // In the run with 0.0 seconds the answer arrives only here, when its room is already gone.
        rig.release("UserGame.spin");
        expectSettled();
        EXPECT_FALSE(app().soundFXs.soundIsPlaying("reelSpinMusic"));
    }
}

TEST_F(MachineTest, ALevelThatIsAnsweredAfterItsRoomHasGoneIsClaimedAndRewardedOnce) {
    rig.run("server xp-to-go 50");
    enter();
    rig.hold("Level.levelUp");
    spin("loss loss");
    // Freeing the room only makes sense once the claim is on its way, as it is the answer that
    // must come too late.
    rig.until([this] { return !rig.sent("Level.levelUp").empty(); });
    freeTheRoom();
    rig.run("tap RedorizIriri_Icon\ntap Spin_01_UI\nuntil Spin_01_UI");
    rig.release("Level.levelUp");
    expectSettled();
    // A second claim for the same level would lead past 2.
    EXPECT_EQ(app().globals.CURRENT_LEVEL, 2);
    EXPECT_EQ(app().hud.level, 2);
}

TEST_F(MachineTest, AMegaWinWithoutItsArtIsCountedAllTheSame) {
    enter();
    // The flag has to be raised by the room's own loading first. Cleared any earlier, it could be
    // set again when that finishes.
    rig.until([this] { return app().globals.MEGAWIN_ASSETS; });
    app().globals.MEGAWIN_ASSETS = false;
    app().machine.assets1.purge();
    spin("mega");
    rig.run("until gambleButton_1\nbalance\nuntil Spin_01_UI\nabsent shim");
}

TEST_F(MachineTest, ShowsAndPopupsWithoutArtCostNeitherChipsNorFreeSpinsNorTheControls) {
    enter();
    rig.run("wait 0.5\nallow No texture\nallow No frames");
    for (const char* atlas : {"FreeSpinJackpot", "SlotsRoomVfx", "MiniGameWin"})
        app().machine.assets.removeAtlas(atlas);
    app().machine.assets1.purge();

    spin("free-spins jackpot small loss loss loss");
    // The counter is followed from 2 down to 0 to show that the free spins are all played although
    // the pictures are gone.
    rig.run("until FREE Spins\ntap 1190 620\nserver get free-spins = 2\nserver get free-spins = 0");
    expectSettled();
    EXPECT_FALSE(rig.sees("shim"));
    EXPECT_FALSE(rig.sees("Spin_03_UI"));
}

TEST_F(MachineTest, TheNextFreeSpinWaitsForTheGambleGame) {
    enter();
    spin("free-spins mega loss");
    // Ten seconds with the gamble game open must not bring a second request. It may follow only
    // after the game is hidden.
    rig.run("tap FreeSpin_Start_BTN\ntap gambleButton_1\nwait 10");
    EXPECT_EQ(rig.sent("UserGame.freeSpin").size(), 1);
    rig.run("navigate hideGambleGame\nwait 2");
    EXPECT_EQ(rig.sent("UserGame.freeSpin").size(), 2);
}

TEST_F(MachineTest, AnAwardBelowOneSpinPlaysNone) {
    // At a total bet of 50, a credit of 25 is worth 25 / 50 = 0.5 spins. The award is shown, but
    // no whole spin comes of it.
    rig.rewrite("UserGame.spin", [](net::Json& answer) { answer["credits"]["ROOM_1"] = 25; });
    enter();
    spin("loss");
    rig.run("until 0.5\ntap FreeSpin_Start_BTN\ngone Spin_03_UI\nabsent FreeSpin_Counter_BG\nabsent shim");
    EXPECT_TRUE(rig.sent("UserGame.freeSpin").empty());
}

TEST_F(MachineTest, ClosingTheSettingsLeavesAShowItsDimming) {
    enter();
    spin("mega");
    // The mega win begins behind the open settings, so two dimmings overlap, and closing the
    // settings may remove only its own.
    rig.run("tap Settings_01_HUD\nuntil MegaWin\ntap Cross_BTN_01\ngone shim#2\nuntil shim\nuntil MegaWin");
}

TEST_F(MachineTest, ALevelWithoutBetStepsSpinsNothing) {
    rig.run("include common/guest.inc");
    // Cleared after the sign-in and before the room is entered, so the room finds no steps to bet
    // with.
    app().lobby.catalogue.betArray.clear();
    rig.run("tap RedorizIriri_Icon\ntap Spin_01_UI\ntap MaxBet_BTN_01_UI\nwait 1\ntap Home_01_HUD");
    EXPECT_TRUE(rig.sent("UserGame.spin").empty());
}

TEST_F(MachineTest, AnAnswerWithoutAResultLeadsBackToTheLogin) {
    // Without its third row the window cannot fill the reels, and the answer is refused as a
    // whole.
    rig.rewrite("UserGame.spin", [](net::Json& answer) { answer["window"].erase(2); });
    enter();
    spin("small");
    rig.run("until Oops! Something Went Wrong\ntap OK");
    rig.rewrite("Machine.getConfig",
                [](net::Json& answer) { answer["configuration"]["paylines"].erase("10"); });
    rig.run("include common/guest.inc\nbalance\ntap RedorizIriri_Icon");
    rig.run("until Oops! Something Went Wrong\ntap OK\nuntil Login_Guest_01");
}

TEST_F(MachineTest, FiveOfAKindIsPostedOncePerPaidSpin) {
    rig.run("include common/facebook.inc\ntap RedorizIriri_Icon\nuntil Spin_01_UI");
    app().globals.PUBLISH_ACTION = true;
    const auto achievements = [this] {
        return std::ranges::count_if(rig.server().graphPosts(), [](const localserver::GraphPost& post) {
            return net::valueOf(post.fields, "achievement").has_value();
        });
    };
    for (int spins = 1; spins <= 2; ++spins) {
        spin("five-of-a-kind");
        // Long enough for the winning lines to take several turns, so a post for each turn would
        // push the count too high.
        rig.wait(25);
        EXPECT_EQ(achievements(), spins);
    }
}
