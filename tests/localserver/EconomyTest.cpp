#include "localserver/ServerFixture.h"
#include "net/Crypto.h"

#include <functional>

namespace localserver {
namespace {

struct Wallet : ServerFixture {
    Wallet() { logInWithFacebook(facebookToken()); }

    std::string signatureOf(const std::string& text) {
        return net::sign(net::storedToken(folder_ + "/store.key"), text);
    }

    Json googlePlay(const std::string& order, const std::string& product) {
        const auto data = Json{{"orderId", order}, {"productId", product}, {"purchaseState", 0}}.dump();
        return {{"receipt", data}, {"signature", signatureOf(data)}};
    }

    double gambleRound(bool wins) {
        server_->queueGamble(wins);
        return call("UserGamble.play")["chips"].number();
    }

    double answerGift(int id, const char* action) {
        return call("Request.acceptReq", {{"req_id", id}, {"action", action}})["coins"].number();
    }
};

TEST_F(Wallet, TheLoginBonusIsRefusedUntilItIsDueAgain) {
    const auto user = call("User.get")["user_info"];
    EXPECT_EQ(user["bonus_time_left"].number(), 0);
    EXPECT_GE(call("Progress.rwdBonus")["bonus_time_left"].number(), 3600);
    EXPECT_TRUE(refused("Progress.rwdBonus"));
    server_->setBonusTimeLeft(0);
    call("Progress.rwdBonus");
    EXPECT_EQ(chips(), 10000 + 2 * user["bonus_chips"].number());
}

TEST_F(Wallet, AReceiptIsGrantedOnceAndOnlyWhenSigned) {
    Json forged = googlePlay("1", "chips_1");
    forged["receipt"] = googlePlay("1", "chips_6")["receipt"];
    EXPECT_TRUE(refused("Gstore.get", forged));
    EXPECT_TRUE(refused("Gstore.get", googlePlay("1", "chips_60")));
    EXPECT_EQ(call("Gstore.get", googlePlay("1", "chips_1"))["chips"].number(), 5000);
    restart();
    EXPECT_EQ(call("Gstore.get", googlePlay("1", "chips_1"))["chips"].number(), 0);

    const std::string payload = R"({"transaction_id":"1","product_id":"com.larkmoor.vedovo.starter_pack"})";
    EXPECT_TRUE(call("User.get")["usr_sale"]["starter_pack"].isObject());
    EXPECT_TRUE(refused("Istore.get", {{"receipt", payload}}));
    EXPECT_EQ(call("Istore.get", {{"receipt", payload + "." + signatureOf(payload)}})["chips"].number(),
              20000);
    EXPECT_TRUE(call("User.get")["usr_sale"]["starter_pack"].isFalse());
    EXPECT_EQ(chips(), 35000);
}

TEST_F(Wallet, AGambleIsBookedRoundByRoundWithOnePaidRetry) {
    EXPECT_TRUE(refused("UserGamble.set"));
    server_->queueSpin(SpinKind::FiveTimes);
    call("UserGame.spin", bet(1, 10, 2));
    const double withoutTheWin = chips() - 100;
    EXPECT_TRUE(refused("UserGamble.play"));
    call("UserGamble.set");
    EXPECT_EQ(gambleRound(true), 200);
    EXPECT_EQ(chips(), withoutTheWin + 200);
    // Too early, and so still good for later.
    EXPECT_TRUE(refused("Gstore.get", googlePlay("1", "aip_38")));
    EXPECT_EQ(gambleRound(false), 0);
    EXPECT_EQ(chips(), withoutTheWin);
    EXPECT_TRUE(refused("UserGamble.play"));

    server_->queueGamble(true);
    const auto retry = call("Gstore.get", googlePlay("1", "aip_38"));
    EXPECT_TRUE(retry["gamble"].isTrue());
    EXPECT_EQ(retry["chips"].number(), 400);
    EXPECT_EQ(chips(), withoutTheWin + 400);
    // The paid round is the last, and Back To Game leaves without a claim.
    EXPECT_TRUE(refused("UserGamble.play"));
    EXPECT_TRUE(refused("Gstore.get", googlePlay("2", "aip_38")));
    EXPECT_TRUE(call("UserGamble.claim").present());
    EXPECT_EQ(chips(), withoutTheWin + 400);
}

TEST_F(Wallet, AWinIsGambledOnceHoweverTheGambleEnds) {
    struct Ending {
        const char* name;
        std::function<void()> play;
    };
    const Ending endings[] = {
        {"taken after a won round",
         [&] {
             gambleRound(true);
             call("UserGamble.claim");
         }},
        {"taken after a lost round",
         [&] {
             gambleRound(false);
             call("UserGamble.claim");
         }},
        {"left after a lost round", [&] { gambleRound(false); }},
        {"left after a lost paid round",
         [&] {
             gambleRound(false);
             server_->queueGamble(false);
             call("Gstore.get", googlePlay("lost", "aip_38"));
         }},
        {"left after a won paid round",
         [&] {
             gambleRound(false);
             server_->queueGamble(true);
             call("Gstore.get", googlePlay("won", "aip_38"));
         }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        server_->queueSpin(SpinKind::FiveTimes);
        call("UserGame.spin", bet(1, 10, 2));
        call("UserGamble.set");
        EXPECT_TRUE(refused("UserGamble.set"));
        ending.play();
        EXPECT_TRUE(refused("UserGamble.set"));
        EXPECT_TRUE(refused("UserGamble.play"));
    }

    // A spin that wins nothing leaves nothing to gamble, even before a gamble was opened.
    server_->queueSpin(SpinKind::FiveTimes);
    call("UserGame.spin", bet(1, 10, 2));
    server_->queueSpin(SpinKind::Loss);
    call("UserGame.spin", bet(1, 10, 2));
    EXPECT_TRUE(refused("UserGamble.set"));
}

TEST_F(Wallet, GiftsBringCoinsOnceAndUpToTheDailyLimit) {
    const auto gifts = call("Request.getAllReq")["result"].elements();
    ASSERT_EQ(gifts.size(), 3U);
    const auto sender = Field::parse(gifts[0]["json"].text())["from"]["id"].text();
    EXPECT_GT(
        call("Friends.getInfo", {{"friend_ids", "stranger," + sender}})["friends_info"][sender].number(), 0);
    EXPECT_GT(call("Friends.getDetailInfo", {{"friend_id", sender}})["stats"]["last_unl_room"].number(), 0);

    EXPECT_EQ(answerGift(gifts[0]["id"].integer(), "accept"), 100);
    EXPECT_EQ(answerGift(gifts[0]["id"].integer(), "accept"), 0);
    answerGift(gifts[1]["id"].integer(), "ignore");
    EXPECT_EQ(answerGift(gifts[1]["id"].integer(), "accept"), 0);
    EXPECT_TRUE(refused("Progress.covtConsToChps", {{"coins", 101}}));
    EXPECT_TRUE(refused("Progress.covtConsToChps", {{"coins", -1}}));
    EXPECT_EQ(call("Progress.covtConsToChps", {{"coins", 95}})["chips"].number(), 47.5);

    call("Progress.covtConsStats", {{"status", 1}});
    server_->addGifts(50);
    for (const auto& gift : call("Request.getAllReq")["result"].elements())
        answerGift(gift["id"].integer(), "accept");
    EXPECT_EQ(chips(), 10047.5 + (5000 - 100) / 2.0);
    EXPECT_EQ(server_->account().coins, 5);
    EXPECT_EQ(server_->account().gifts, 2);
}

TEST_F(Wallet, AStoryRewardsEveryoneButItsAuthorOnce) {
    const auto rewards = [&](const std::string& data) {
        return call("Feeds.collect", {{"data", data}})["show_popup"].isTrue();
    };
    const auto hashes = call("User.get")["virality_info"];
    const auto own = net::encodeQuery({{"story", "bonus_gm"},
                                       {"data", hashes["bonus_gm"].text()},
                                       {"uid", userId_},
                                       {"dt", hashes["dt"].text()}});
    const auto link = server_->feedRewardLink(), friends = link.substr(link.find('?') + 1);
    EXPECT_FALSE(rewards(own));
    EXPECT_FALSE(rewards(friends + "0"));
    EXPECT_TRUE(rewards(friends));
    EXPECT_FALSE(rewards(friends));
    EXPECT_EQ(chips(), 10500);
    logInAsGuest();
    EXPECT_TRUE(rewards(own));
    EXPECT_TRUE(rewards(friends));
}

} // namespace
} // namespace localserver
