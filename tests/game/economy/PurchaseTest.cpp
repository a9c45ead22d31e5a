/*
 * Plays purchases through to their chips and checks that these arrive once, however the validation
 * goes. A bought pack stays among the device's owned purchases until the server has answered
 * Gstore.get, or Istore.get on iOS, and is consumed then. The tests hold, drop, lose or rewrite
 * that answer. In the Gstore tests a guest starts with 10000 chips and the pack adds 80000, hence
 * the 90000.
 */
#include "device/Billing.h"
#include "game/core/App.h"
#include "game/core/GlobalVars.h"
#include "support/Rig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

constexpr const char* openStore = "include common/guest.inc\n tap BuyChips_01\n";
constexpr const char* buy = "tap Buy_Chips_BTN_01\n tap Buy\n";

// Counts the purchases the device still holds, that is, those bought but not yet consumed.
std::size_t owned(Rig& rig) {
    return rig.app().device.billing.owned().size();
}

TEST(Purchase, IsConsumedOnlyOnTheAnswerAndSentOnceMeanwhile) {
    Rig rig;
    rig.hold("Gstore.get");
    rig.run(openStore);
    rig.run(buy);
    // Tapping the same pack while its validation is out meets the purchase already owned, and must
    // not send a second request.
    rig.run("tap Buy_Chips_BTN_01\n until something Went wrong\n"
            "until Message: You already own this item. pack id: chips_4\n tap OK");
    EXPECT_EQ(owned(rig), 1);
    rig.release("Gstore.get");
    rig.run("balance 90000");
    EXPECT_EQ(owned(rig), 0);
    EXPECT_EQ(rig.sent("Gstore.get").size(), 1);
}

TEST(Purchase, IsKeptAfterAnAnswerWithoutChipsAndValidatedAsAlreadyOwned) {
    Rig rig;
    // Chips that are no number count as missing, so nothing is credited and the purchase stays
    // owned for another try.
    rig.rewrite("Gstore.get", [](net::Json& answer) { answer["chips"] = "plenty"; });
    rig.run(openStore);
    rig.run(buy);
    rig.run("until Oops! Something Went Wrong\n tap OK\n balance 10000");
    EXPECT_EQ(owned(rig), 1);

    rig.session().weather.rewrites.clear();
    // Tapping the pack again now validates the purchase already owned. The account ends with one
    // pack's 80000 on top of the 10000.
    rig.run("tap Buy_Chips_BTN_01\n until something Went wrong");
    rig.until([&] { return owned(rig) == 0; });
    EXPECT_EQ(rig.server().account().chips, 90000);
}

TEST(Purchase, OutlastsALostConnection) {
    Rig rig;
    rig.run(openStore);
    rig.run("network drop Gstore.get");
    rig.run(buy);
    rig.run("until Internet Connection Lost\n network up\n tap OK");
    // No pack is tapped here: logging in and opening the store is enough to finish the purchase
    // left over.
    rig.run(openStore);
    rig.run("balance 90000\n balance");
}

TEST(Purchase, OutlivesTheStoreWhileItsDialogIsUp) {
    Rig rig;
    rig.run(openStore);
    // The store goes away between choosing the pack and confirming it, so the credit must not
    // depend on the store.
    rig.run("tap Buy_Chips_BTN_01\n until Buy\n navigate hideStore\n tap Buy\n balance 90000");
}

TEST(Purchase, FailsWithBothAlertsWhenTheAppStoreCannotKeepItsReceipt) {
    Rig rig("--platform ios");
    // A plain file takes the place of the purchases folder, which makes storing the receipt fail.
    // Without a stored receipt nothing is sent for validation.
    std::ofstream(rig.session().options().dataDir + "/purchases") << "no folder";
    rig.run("tap Login_Guest_01\n tap closeBtn\n until specialSales*\n tap buy_btn_1");
    rig.run(buy);
    rig.run("until Purchase Failed\n tap OK\n until Transaction Failed\n logged StoreTransactionFailed");
    EXPECT_TRUE(rig.sent("Istore.get").empty());
}

TEST(Purchase, IsGrantedOnceThoughItsAnswerIsLostAndTheRequestIsSentAgain) {
    Rig rig;
    rig.run(openStore);
    rig.run("network lose Gstore.get");
    rig.run(buy);
    // The request got through and only its answer was lost, so the account stands at 90000 before
    // the network is back. The repeated request must consume the purchase without adding chips.
    rig.run("server get chips = 90000\n network up\n balance 90000\n wait 10\n balance");
    EXPECT_EQ(rig.sent("Gstore.get").size(), 2);
    EXPECT_EQ(owned(rig), 0);
}

TEST(Purchase, IsNotCreditedAgainByAnAnswerThatComesAfterTheNextLogin) {
    Rig rig;
    rig.hold("Gstore.get");
    rig.run(openStore);
    rig.run(buy);
    rig.run("server get chips = 90000\n navigate logout");
    // The new login already reads 90000 from the account. The answer released afterwards may only
    // consume the purchase; adding its 80000 would show 170000.
    rig.run(openStore);
    rig.run("until Big Cash");
    rig.release("Gstore.get");
    rig.until([&] { return owned(rig) == 0; });
    rig.run("balance 90000\n balance");
}

TEST(Purchase, ArrivesForEachOfTwoAppStoreValidationsThatAreOutTogether) {
    Rig rig("--platform ios");
    rig.hold("Istore.get");
    rig.run("tap Login_Guest_01\n tap buy_btn_1\n tap Buy\n tap buy_btn_1\n tap Buy\n"
            "tap closeBtn\n until specialSales*\n tap buy_btn_1\n until Big Cash");
    rig.release("Istore.get");
    // Each validation brings 20000 chips: 10000 + 2 x 20000 = 50000. If either answer missed its
    // purchase, the balance would fall short.
    rig.run("balance 50000\n balance");
    EXPECT_EQ(rig.sent("Istore.get").size(), 2);
}

TEST(Store, ClosesAfterItsAlertOnADeviceWithoutTheAppStore) {
    Rig rig;
    rig.run("include common/guest.inc");
    // Cleared after the login, so that the store meets it when it opens.
    rig.app().globals.ANDROID = false;
    rig.run("tap BuyChips_01\n until Appstore Not Supported\n absent Big Cash\n tap OK\n gone BuyChips_BG");
}

TEST(Store, CanBeClosedWhileItWaitsAndShowsThePacksThatThereAre) {
    Rig rig;
    rig.run("include common/guest.inc");
    game::GlobalVars& globals = rig.app().globals;
    rig.until([&] { return globals.BASEJSON_LOADED; });
    // Puts the store back into waiting, during which it must still close.
    globals.BASEJSON_LOADED = false;
    // With two packs left, the first buy button has none behind it, and tapping it brings the
    // alert.
    globals.baseJsonObj.storedata["0"].resize(2);
    rig.run("tap BuyChips_01\n wait 1\n absent House Max\n tap Cross_BTN_01\n gone BuyChips_BG\n tap "
            "BuyChips_01");
    globals.BASEJSON_LOADED = true;
    rig.run("until Grandeur\n absent Big Cash\n tap Buy_Chips_BTN_01\n until No Pack Selected!");
}

} // namespace
