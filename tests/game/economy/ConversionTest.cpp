/*
 * Converts coins to chips through the popup and checks both balances when the answer is late,
 * comes after the popup has gone, or lacks its chips. The fixture logs a guest in with 500 coins,
 * worth 250 chips at two coins each, and opens the popup. Holding or rewriting the
 * Progress.covtConsToChps answer then sets the order of events.
 */
#include "engine/Runtime.h"
#include "game/core/GlobalVars.h"
#include "game/core/MenuBarState.h"
#include "game/economy/coinChipsConversionPopup.h"
#include "net/Remoting.h"
#include "support/Rig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace game;

namespace {

struct ConversionTest : testing::Test {
    Rig rig;
    // Kept so that a test can dispose the popup while its request is still out.
    Ref<Node> popup;

    void SetUp() override {
        rig.run("server coins 500\n include common/guest.inc\n wait 0.5");
        popup = rig.runtime().stage.content().add(make<coinChipsConversionPopup>(rig.app()));
        rig.run("until Convert Coins to Chips. 2 Coins = 1 Chip");
    }
};

TEST_F(ConversionTest, TakesOnlyTheCoinsSentAndCreditsAfterThePopupHasGone) {
    rig.hold("Progress.covtConsToChps");
    // The second tap falls while the first request is held and must not send another, which the
    // count at the end confirms.
    rig.run("tap ConvertPop_BTN_01\n tap ConvertPop_BTN_01\n tap CheckBox");
    // Coins gained while the request is out. The answer takes off the 500 that were sent, not the
    // 750 now held, so 250 remain.
    rig.app().globals.COINS_BLC += 250;
    popup->dispose();
    rig.release("Progress.covtConsToChps");
    rig.run("balance 10250\n balance\n server get converts-coins = 1");
    EXPECT_EQ(rig.app().popups.coinBlxTxt.get(), "250");
    EXPECT_EQ(rig.sent("Progress.covtConsToChps").size(), 1);
}

TEST_F(ConversionTest, APopupOpenedWhileCoinsAreOnTheirWaySendsNoneOfThemAgain) {
    rig.hold("Progress.covtConsToChps");
    rig.run("tap ConvertPop_BTN_01\n wait 0.5");
    popup->dispose();
    rig.runtime().stage.content().add(make<coinChipsConversionPopup>(rig.app()));
    // The second popup does send a request, but with 0 coins because the 500 are already on their
    // way. The chips therefore rise by 250 once, to 10250.
    rig.run("wait 0.5\n tap ConvertPop_BTN_01");
    rig.release("Progress.covtConsToChps");
    rig.run("wait 4\n absent Oops! Something Went Wrong\n balance 10250\n balance");
    std::vector<double> coinsSent;
    for (const net::HttpRequest& request : rig.sent("Progress.covtConsToChps")) {
        const auto call = net::remoting::readCall(request.body);
        // The coins sit in the second element of the first entry under "requests".
        const auto* coins = call->argument.member("requests")->element(0)->element(1)->member("coins");
        coinsSent.push_back(*coins->as<double>());
    }
    EXPECT_EQ(coinsSent, (std::vector<double>{500, 0}));
    EXPECT_EQ(rig.app().globals.COINS_BLC, 0);
}

TEST_F(ConversionTest, KeepsTheCoinsOnAnAnswerWithoutChips) {
    // An answer without chips counts as a failure: the alert appears, the chips stay at 10000 and
    // no coins are taken.
    rig.rewrite("Progress.covtConsToChps", [](net::Json& answer) { answer.erase("chips"); });
    rig.run("tap ConvertPop_BTN_01\n until Oops! Something Went Wrong\n wait 3\n balance 10000");
    EXPECT_EQ(rig.app().globals.COINS_BLC, 500);
}

// Uses its own Rig instead of the fixture, since the rewrite has to be in place before the login
// that SetUp performs.
TEST(Conversion, LeavesASwitchThatIsNeitherOnNorOffAlone) {
    Rig rig;
    // 2 is neither off nor on, so the box shows no tick and a tap on it sends nothing.
    rig.rewrite("User.get", [](net::Json& answer) { answer["user_info"]["cov_coins"] = 2; });
    rig.run("include common/guest.inc\n wait 0.5");
    rig.runtime().stage.content().add(make<coinChipsConversionPopup>(rig.app()));
    rig.run("until Convert Now\n tap CheckBox\n wait 1\n absent CheckBox_selected");
    EXPECT_TRUE(rig.sent("Progress.covtConsStats").empty());
}

} // namespace
