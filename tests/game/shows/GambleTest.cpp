/*
 * Plays the gamble game through scripted runs, after one test that draws cards directly. A
 * scripted test queues the server's outcomes with "server gamble" before the first tap, so they
 * must stand in the order the rounds will use them. It then taps through the game and ends by
 * checking the balance or the app's state. The two shared scripts cover the opening loss with its
 * retry and the exit with nothing won.
 */
#include "device/Billing.h"
#include "driver/Sight.h"
#include "game/core/App.h"
#include "game/core/GlobalVars.h"
#include "game/layout/GambleGameVars.h"
#include "game/shows/GambleCard.h"
#include "support/Rig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

using namespace game;

namespace {

constexpr const char* loseAndTryAgain =
    "include common/gamble.inc\n tap arrowHigh\n tap Try Again For $1.99\n";
constexpr const char* takeNothing = "tap BTN_Take\n gone cardFront\n balance 950\n balance";

TEST(GambleCard, FitsTheGuessAndTheOutcome) {
    using Ranks = std::set<std::string_view>;
    // The ace is in both winning sets and in neither losing one, so it wins whichever way the
    // player guesses.
    const struct {
        Guess guess;
        bool won;
        Ranks ranks;
    } cases[] = {{Guess::High, true, {"A", "8", "9", "10", "J", "Q", "K"}},
                 {Guess::High, false, {"2", "3", "4", "5", "6", "7"}},
                 {Guess::Low, true, {"A", "2", "3", "4", "5", "6", "7"}},
                 {Guess::Low, false, {"8", "9", "10", "J", "Q", "K"}}};
    engine::Random random(1);
    for (const auto& [guess, won, ranks] : cases) {
        Ranks drawn;
        // With at most seven ranks in a set, 200 draws leave practically no chance of missing one,
        // and the fixed seed repeats the same cards on each run.
        for (int round = 0; round < 200; ++round) {
            const GambleCard card = GambleCard::draw(guess, won, random);
            drawn.insert(card.rank);
            EXPECT_EQ(card.red, card.suit == "hearts" || card.suit == "diamonds");
        }
        EXPECT_EQ(drawn, ranks);
    }
}

TEST(Gamble, DealsFiveWholeCardsIntoATrayCentredOnTheOneItTurns) {
    Rig rig;
    rig.run("server gamble win\n include common/gamble.inc\n until arrowHigh");
    std::vector<driver::Sighting> backs = driver::find(rig.runtime().stage, "cardBack");
    ASSERT_EQ(backs.size(), 5u);
    // Sorting by x makes index 2 the middle card, whatever order the search returns.
    std::ranges::sort(backs, {}, [](const driver::Sighting& back) { return back.area.x; });
    for (const driver::Sighting& back : backs)
        EXPECT_EQ(back.area, back.node->stageBounds())
            << "the card at x " << back.area.x << " shows " << back.area.width << " pixels";

    const engine::Rect turned = backs[2].area;
    EXPECT_EQ(turned.x, GambleGameVars::cardBtnX);
    const engine::Rect tray = *backs[0].node->parent()->parent()->clip();
    EXPECT_EQ(tray.x + tray.width / 2, turned.x + turned.width / 2);
}

TEST(Gamble, GivesTakeBackWhenTheRetryIsCancelled) {
    Rig rig;
    rig.run("server gamble lose");
    rig.run(loseAndTryAgain);
    rig.run("tap Cancel\n until BTN_Try_03");
    rig.run(takeNothing);
}

TEST(Gamble, GivesTakeBackWhenTheValidationIsNoGambles) {
    Rig rig;
    // The answer offers 500 chips but no gamble, and the balance must still read 950 at the end.
    rig.rewrite("Gstore.get", [](net::Json& answer) { answer.update({{"chips", 500}, {"gamble", "0"}}); });
    rig.run("server gamble lose lose");
    rig.run(loseAndTryAgain);
    rig.run("tap Buy");
    rig.run(takeNothing);
}

TEST(Gamble, PlaysARetryThatWasPaidForBeforeAKillAsTheNextOne) {
    Rig rig;
    // The first loss is spent before the restart and the second after it. The win then answers the
    // retry that was already paid for, which is why the later script goes from Try Again to
    // arrowLow without tapping Buy.
    rig.run("server gamble lose lose win\n network drop Gstore.get");
    rig.run(loseAndTryAgain);
    rig.run("tap Buy\n restart\n network up\n include common/guest.inc\n tap BuyChips_01\n until Big Cash\n "
            "wait 1\n"
            "absent OK\n restart");
    rig.run(loseAndTryAgain);
    rig.run("tap arrowLow\n until You Won!\n tap Back To Game\n gone cardFront\n balance");
    EXPECT_TRUE(rig.app().device.billing.owned().empty());
}

TEST(Gamble, BuysItsRetryFromTheAppStoreOnIos) {
    Rig rig("--platform ios");
    rig.rewrite("User.get", [](net::Json& answer) { answer.erase("usr_sale"); });
    rig.desktop().keychain().set("EditShown", "1");
    rig.run("server gamble lose win");
    rig.run(loseAndTryAgain);
    rig.run("until App Store\n tap Buy\n tap arrowLow\n tap Back To Game\n balance 1050\n balance");
}

TEST(Gamble, TakesChipsThatAreNoNumberAsALossAndClearsItsFlagAtALogout) {
    Rig rig;
    rig.run("server gamble win win\n include common/gamble.inc\n tap arrowHigh");
    // Installed after the first play, so that one wins normally and only the second answer carries
    // text for its chips.
    rig.rewrite("UserGamble.play", [](net::Json& answer) { answer["chips"] = "double"; });
    rig.run("tap Keep Going\n tap arrowHigh\n until Try Again For $1.99");
    EXPECT_TRUE(rig.app().globals.GAMBLE_ON);
    rig.run("network down\n tap BTN_Take\n until Internet Connection Lost\n tap OK\n until Login_Guest_01");
    EXPECT_FALSE(rig.app().globals.GAMBLE_ON);
}

} // namespace
