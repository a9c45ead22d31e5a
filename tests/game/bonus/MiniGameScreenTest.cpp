/*
 * Takes the bonus games from the login page to their results and checks what holds for all of
 * them: the payout arrives, a frame stays cheap and a logout leaves nothing running. The games
 * come in as parameters that carry the script leading to them, the control to tap and the number
 * of plays. The sharing tests then follow the posts a game makes at its start and at its end, and
 * read them from the requests the rig has recorded.
 */
#include "engine/Window.h"
#include "game/bonus/BonusTest.h"
#include "game/core/BetHud.h"
#include "game/core/GlobalVars.h"
#include "game/core/Numbers.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using testing::HasSubstr;

class EachGame : public BonusTest, public testing::WithParamInterface<BonusGame> {
protected:
    const BonusGame& game = GetParam();
};

TEST_P(EachGame, AnUnknownColourIsLoggedAndItsPayoutStillReachesTheResult) {
    // The half tells the two checks apart: the result shows the sum as a whole number, while the
    // balance has to match exactly. Three plays come to 233332.5.
    constexpr double payout = 77777.5;
    std::optional<double> before;
    rig.rewrite("UserMiniGame.play", [&](net::Json& answer) {
        answer["outcome"] = "Pink";
        answer["payout"] = payout;
        // The rewrite runs at every answer, but value_or keeps the balance seen at the first,
        // before any payout is added.
        before = before.value_or(rig.app().hud.balance());
    });
    rig.run(game.opening);
    playToTheEnd(game);
    EXPECT_TRUE(rig.sees(wholeText(game.plays * payout)));
    EXPECT_EQ(rig.app().hud.balance(), before.value() + game.plays * payout);
    EXPECT_THAT(rig.session().errorLog, testing::Contains(HasSubstr("Pink")));
}

TEST_P(EachGame, StaysWithinTheBudgetWithTheRoomBeneathAndTheResultAbove) {
    rig.run(game.opening);
    playToTheEnd(game);
    // playToTheEnd stops without tapping Collect, so the result still lies over the room when the
    // frame is measured.
    const FrameCost cost = measureFrame(rig.runtime());
    EXPECT_LE(cost.drawCalls, 60);
    // 96 shifted by 20 bits is 96 MiB, or 100663296 bytes.
    EXPECT_LE(cost.textureBytes, 96U << 20);
}

INSTANTIATE_TEST_SUITE_P(Bonus, EachGame,
                         testing::Values(cardFlip, candyCalls, digging, wheel, pinball, zombieReel));

/// A game, its first outcome, and the seconds after the first tap.
using Moment = std::tuple<BonusGame, std::string, double>;

class InterruptedGame : public BonusTest, public testing::WithParamInterface<Moment> {};

TEST_P(InterruptedGame, ALogoutLeavesNoTimerTweenOrSound) {
    const auto& [game, outcome, seconds] = GetParam();
    // Counts instead of names, so whatever a game leaves behind shows up, whichever part of it
    // started it.
    const auto running = [this] {
        const Runtime& runtime = rig.runtime();
        return std::tuple(runtime.clock.timerCount(), runtime.clock.tweenCount(),
                          runtime.audio.channelCount());
    };
    // The login page may have timers and sounds of its own, so its counts are the measure, not
    // zero.
    rig.run("until Login_Guest_01");
    const auto onLoginPage = running();

    // The outcome has to be set before the tap that asks the server for it.
    rig.run("server bonus " + outcome + "\n" + game.opening + "\ntap " + game.control);
    rig.wait(seconds);
    rig.run("navigate logout\nuntil Login_Guest_01\nwait 0.1");
    EXPECT_EQ(running(), onLoginPage);
}

// The seconds are tied to how long each game's steps take. If a game's timing changes, choose them
// anew, or the logout may no longer interrupt what the comment beside it says.
const Moment moments[] = {
    {cardFlip, "Green", 0.05},  // A card folds.
    {candyCalls, "Red", 0.7},   // Candies roll.
    {candyCalls, "Green", 1.2}, // The last call has been made.
    {digging, "Green", 1.1},    // A chest lands.
    {digging, "Red", 1.3},      // The skull burns.
    {wheel, "Green", 0},        // The request is out.
    {wheel, "Green", 1},        // It whirls.
    {wheel, "Green", 5.5},      // The sounds cross.
    {pinball, "Green", 0},      // The fan runs.
    {pinball, "Green", 1},      // The ball flies.
    {pinball, "Green", 2.7},    // It sinks.
    {zombieReel, "Green", 0},   // The request is out.
    {zombieReel, "Green", 1},   // The reel runs.
    {zombieReel, "Green", 2.7}, // It settles.
};

INSTANTIATE_TEST_SUITE_P(Bonus, InterruptedGame, testing::ValuesIn(moments));

class Sharing : public BonusTest {
protected:
    /// As the lobby does on iOS, for a player who has granted the permission.
    void allowPosts() { rig.app().globals.PUBLISH_ACTION = true; }

    /// The bodies of the posts of that action so far.
    std::vector<std::string> posts(const std::string& action) {
        std::vector<std::string> bodies;
        // Decoded, so that names with spaces can be compared as plain text.
        for (const net::HttpRequest& request : rig.sent(":" + action))
            bodies.push_back(net::percentDecode(request.body));
        return bodies;
    }
};

TEST_F(Sharing, EveryGameOfTheMachineButTheZombieReelPostsItsAchievementAtTheEnd) {
    // Two of the machines can be tapped only after the lobby has been dragged 1100 to the left.
    const std::string swipe = "drag 1200 400 100 400\nwait 2\n";
    // The game, the way to its machine from the lobby, and the achievement's name. An empty name
    // stands for no post at all.
    const std::tuple<BonusGame, std::string, std::string> cases[] = {
        {wheel, "tap RedorizIriri_Icon", "Zuvoz I Vid"},
        {pinball, "tap ZozudUdizo_Icon", "Vur Avez - Azo"},
        {cardFlip, "tap DiredozAzuro_Icon", "Rired Odudadu - Vevudad"},
        {digging, swipe + "tap VavodIduzOraro_Icon", "Rozozori Ruvavi"},
        {zombieReel, swipe + "tap DoririRaruz_Icon", ""}};
    rig.run("server level 11\ninclude common/facebook.inc");
    allowPosts();
    for (const auto& [game, door, name] : cases) {
        SCOPED_TRACE(game.name);
        // Drops the requests of the game before, whose achievement would otherwise be counted
        // again.
        rig.session().sent.clear();
        rig.run(door + "\ninclude common/bonus-spin.inc\nwait 1");
        // Reaching the game must not post yet; the achievement belongs to its end.
        EXPECT_THAT(posts("earn"), testing::IsEmpty());

        playToTheEnd(game);
        if (name.empty())
            EXPECT_THAT(posts("earn"), testing::IsEmpty());
        else
            EXPECT_THAT(posts("earn"),
                        testing::ElementsAre(testing::AllOf(HasSubstr("achievement=3"), HasSubstr(name))));
        // Leads back to the lobby, where the next machine's way begins.
        rig.run("tap Collect_BTN_01\ntap Home_01_HUD\nuntil BTN_Leaders_Open_01");
    }
}

TEST_F(Sharing, TheCandyGamePostsItsNameAtTheStartAndNoAchievement) {
    rig.run("include common/buddies.inc");
    allowPosts();
    rig.run("include common/bonus-spin.inc\nuntil candyMachine");
    // Checked before the first tap, which shows that this post does not wait for the result.
    EXPECT_THAT(posts("master"), testing::ElementsAre(HasSubstr("Dezad Erudaru")));
    playToTheEnd(candyCalls);
    EXPECT_THAT(posts("earn"), testing::IsEmpty());
}

} // namespace
} // namespace game
