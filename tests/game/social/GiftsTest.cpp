#include "driver/Network.h"
#include "game/core/GlobalVars.h"
#include "game/core/MenuBarState.h"
#include "localserver/Server.h"
#include "support/Rig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace game {
namespace {

TEST(Gifts, TheFirstPressDisarmsTheRowAndTheAnswerReachesALaterTab) {
    Rig rig;
    rig.run("include common/facebook-gifts.inc");
    rig.hold("Request.acceptReq");
    // Then each of the same row's three buttons.
    rig.run("tap accept#1\ntap 875 363\ntap 875 315\ntap 1058 333");
    EXPECT_EQ(rig.sent("Request.acceptReq").size(), 1u);
    EXPECT_FALSE(rig.sees("Gift Received"));
    EXPECT_TRUE(rig.sees("Amara Okafor"));

    rig.run("tap Send Gifts\ntap Accept Gift\nabsent Amara Okafor\nuntil 0");
    rig.release("Request.acceptReq");
    rig.run("gone 0\nserver get coins = 100");
    EXPECT_EQ(rig.app().globals.COINS_BLC, 100);
    EXPECT_EQ(rig.app().popups.giftLen.get(), 2);
}

TEST(Gifts, AnotherGiftIsAnsweredWhileTheFirstAnswerIsOutAndTheSwitchWaitsForBoth) {
    Rig rig;
    rig.run("include common/facebook-gifts.inc");
    rig.hold("Request.acceptReq");
    rig.run("tap accept#1\ntap ignore#2\nwait 0.5");
    const std::vector<net::HttpRequest> sent = rig.sent("Request.acceptReq");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(driver::mentions(sent[1], "ignore"));

    rig.run("tap Convert_BTN_01\ntap CheckBox\nwait 0.5");
    EXPECT_TRUE(rig.sent("Progress.covtConsStats").empty());
    rig.release("Request.acceptReq");
    rig.run("server get converts-coins = 1\nserver get gifts = 1\nserver get coins = 100");
    rig.until([&rig] { return rig.app().popups.giftLen.get() == 1; });
    EXPECT_EQ(rig.app().globals.COINS_BLC, 100);
}

TEST(Gifts, EveryRowAsksForItsSendersPictureOnceAndScrollingAsksForNoMore) {
    Rig rig;
    rig.run("server gifts 27\ninclude common/facebook-gifts.inc\nwait 1");
    const std::vector<PendingGift>& gifts = rig.app().globals.REQUEST_ARRAY;
    ASSERT_GE(gifts.size(), 28u);
    const auto asked = [&rig, &gifts] {
        std::multiset<std::string> senders;
        for (const net::HttpRequest& request : rig.session().sent)
            if (const auto gift = std::ranges::find_if(gifts,
                                                       [&request](const PendingGift& gift) {
                                                           return request.url.ends_with(
                                                               "/" + gift.fb_id + "/picture?type=square");
                                                       });
                gift != gifts.end())
                senders.insert(gift->fb_id);
        return senders;
    };
    std::multiset<std::string> everyone;
    for (const PendingGift& gift : gifts)
        everyone.insert(gift.fb_id);
    EXPECT_EQ(asked(), everyone);

    const std::string down = "drag 640 560 640 300\nwait 1\n", up = "drag 640 300 640 620\nwait 1\n";
    rig.run(down + down + down + down + up + up + up + up);
    EXPECT_EQ(asked(), everyone);
}

TEST(Gifts, AnAnswerWithoutCoinsSaysSoAndStillRebuildsRowsAndBadge) {
    Rig rig;
    rig.rewrite("Request.acceptReq", [](net::Json& answer) { answer.erase("coins"); });
    rig.run("include common/facebook-gifts.inc\ntap accept#1\nuntil Opps! No Coins Received");
    rig.run("tap OK_01\ngone Gen_Popup_BG\nabsent Amara Okafor");
    EXPECT_EQ(rig.app().globals.COINS_BLC, 0);
    EXPECT_EQ(rig.app().popups.giftLen.get(), 2);
}

TEST(Gifts, ALostRequestLeadsToTheLoginPage) {
    for (const std::string choice : {"accept", "ignore"}) {
        Rig rig;
        rig.run("include common/facebook-gifts.inc\nnetwork drop Request.acceptReq");
        rig.run("tap " + choice +
                "#1\nwait 25\nuntil Internet Connection Lost\ntap OK\nuntil Login_Guest_01");
    }
}

TEST(Gifts, SendNowWaitsForTheFriendsAndAClosedPopupWaitsNoLonger) {
    Rig rig;
    rig.run("include common/facebook.inc");
    GlobalVars& globals = rig.app().globals;
    globals.REQUEST_ARRAY.clear();
    const std::vector<Friend> friends = std::exchange(globals.FRIENDS_LIST, {});
    const char* sendNow =
        "tap Send_Lobby_01\nuntil Cross_BTN_01\nuntil Send 100 Coins to friends\ntap Send Now\n"
        "until 0 friends selected\nwait 1\nabsent Send Selected";

    rig.run(sendNow);
    rig.run("tap Cross_BTN_01\ngone popup_base");
    globals.FRIENDS_LIST = friends;
    rig.run("wait 1\nabsent searchTxt");

    globals.FRIENDS_LIST.clear();
    rig.run(sendNow);
    globals.FRIENDS_LIST = friends;
    rig.run("until Amara Okafor\nuntil searchTxt");
}

} // namespace
} // namespace game
