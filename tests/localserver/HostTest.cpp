/*
 * Checks the server's HTTP side as a client meets it: start-up documents, files under /res, logins
 * and merges, numbered gateway calls, and the /graph routes with their pictures. The tests steer
 * the server directly through server_ and read most results back through requests. A login leaves
 * its user id and signature in userId_ and signature_, which later gateway calls rely on, so the
 * order of logins decides whose account a call is about. What is set before restart() and read
 * after it has to outlive the running server.
 */
#include "localserver/ServerFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace localserver {
namespace {

using Host = ServerFixture;

TEST_F(Host, BootupLeadsToTheLocaleFileTheSetupDocumentAndTheErrorLog) {
    server_->overrideBootup("min_supp_build", "5");
    const auto bootup = Field::parse(post("/lmc/code/bootup.php").body);
    EXPECT_EQ(bootup["min_supp_build"].number(), 5);
    EXPECT_EQ(bootup["amf_smartGate_url"].text(), server_->url() + "/lmc/gateway");

    const auto resource = [&](const char* key, net::Method method) {
        // The base address and the path are joined as they stand, so the bootup document has to
        // supply the slash between them.
        return Field::parse(fetch({method, bootup["base_res_url"].text() + bootup[key].text()}).body);
    };
    const auto texts = resource("locale_url", net::Method::Get).values();
    const auto setup = resource("game_setup_url", net::Method::Post);
    EXPECT_EQ(texts.at(6).text(), "Total Bet");
    EXPECT_EQ(texts.at(18).text(), "Settings");
    // The setup document counts texts from 1, the list from 0: a name of 7 would mean texts.at(6).
    EXPECT_THAT(texts.at(setup["virality"][0]["data"]["name"].integer() - 1).text(),
                testing::HasSubstr("%level%"));
    EXPECT_EQ(setup["storedata"][bootup["display_group"].integer()].elements().size(), 6U);

    // Unencoded, the & would end the message parameter early. The log must hold the decoded text
    // as one entry.
    fetch({net::Method::Post,
           bootup["error_log_url"].text() + "?" + net::encodeQuery({{"message", "a & b = 'c'"}})});
    EXPECT_THAT(server_->errorLog(), testing::ElementsAre("a & b = 'c'"));
}

TEST_F(Host, ServesNothingOutsideItsFolder) {
    // %2F decodes to a slash and %00 to a NUL byte, at which a C file call would stop reading the
    // name.
    for (const char* path :
         {"..%2F..%2F..%2Fbin/larkmoor-server", "%2Fetc/passwd", "locale.json%00.png", "rooms"})
        EXPECT_EQ(get(std::string("/res/") + path).status, 404) << path;
    EXPECT_EQ(post("/lmc/gateway").status, 400);
}

TEST_F(Host, RefusesAPortThatIsTaken) {
    // The last colon is the one before the port, since the scheme has a colon too.
    const int port = std::stoi(server_->url().substr(server_->url().rfind(':') + 1));
    EXPECT_THROW(Server({.dataDir = folder_, .port = port}), std::runtime_error);
}

TEST_F(Host, AGuestKeepsTheirAccountAcrossARestart) {
    server_->setChips(40);
    ASSERT_TRUE(logInAsGuest());
    // The quote, semicolon and dashes would break out of an SQL string if pasted into a statement,
    // and ë takes more than one byte in UTF-8.
    call("User.updNameAndImg", {{"name", "Zoë'; --"}, {"image_id", "4"}});
    call("UserPref.update", {{"data", "bg_music"}, {"value", "0"}});
    // Both refusals are checked again after the restart: the name and picture are still the first
    // ones, and the balance is 40, not 1.
    EXPECT_TRUE(refused("User.updNameAndImg", {{"name", "Someone"}, {"image_id", "6"}}));
    EXPECT_TRUE(refused("UserPref.update", {{"data", "chips"}, {"value", "1"}}));
    ASSERT_TRUE(logInAsGuest('b'));
    EXPECT_EQ(chips(), 10000);

    restart();
    ASSERT_TRUE(logInAsGuest());
    const auto user = call("User.get");
    EXPECT_EQ(user["user_info"]["chips"].number(), 40);
    EXPECT_EQ(user["user_info"]["name"].text(), "Zoë'; --");
    EXPECT_EQ(user["user_info"]["image_url"].text(), "4");
    EXPECT_EQ(user["usr_pref"]["bg_music"].number(), 0);
}

TEST_F(Host, OnlyThePlayersLatestSignatureOpensTheGateway) {
    ASSERT_TRUE(logInAsGuest());
    const std::string first = userId_, outdated = signature_;
    ASSERT_TRUE(logInAsGuest());
    ASSERT_TRUE(logInAsGuest('b'));
    // The first guest's id now goes with guest b's signature, and after that with the one which
    // the first guest's second login replaced.
    userId_ = first;
    EXPECT_TRUE(refused("User.get"));
    signature_ = outdated;
    EXPECT_TRUE(refused("User.get"));
    EXPECT_FALSE(logInAsGuest('x'));
    EXPECT_FALSE(logInWithFacebook("null"));
}

TEST_F(Host, AResentRequestIsBookedOnce) {
    ASSERT_TRUE(logInAsGuest());
    const Json spin = bet(1, 10, 5);
    server_->queueSpin(SpinKind::Loss);
    // A resend that was played anew would draw this win and show a payout above 0.
    server_->queueSpin(SpinKind::MegaWin);
    send(1, "UserGame.spin", spin);
    EXPECT_EQ(send(1, "UserGame.spin", spin)["payout"].number(), 0);
    restart();
    EXPECT_EQ(send(1, "UserGame.spin", spin)["payout"].number(), 0);
    send(1000, "User.get");
    // Once number 1000 has come in, number 1 gets no answer, and the balance shows one stake:
    // 10000 - 10 * 5 = 9950.
    EXPECT_FALSE(send(1, "UserGame.spin", spin).present());
    EXPECT_EQ(chips(), 9950);

    // A new run of the game counts from 1 again.
    ASSERT_TRUE(logInAsGuest());
    EXPECT_TRUE(send(1, "User.get").present());
}

TEST_F(Host, AMergeJoinsTheGuestToTheFacebookPlayerOnce) {
    ASSERT_TRUE(logInAsGuest());
    server_->setLevel(4);
    ASSERT_TRUE(logInWithFacebook(facebookToken()));
    const std::string facebookUser = userId_;
    ASSERT_TRUE(merge());
    ASSERT_TRUE(merge());
    ASSERT_TRUE(logInAsGuest());
    EXPECT_EQ(userId_, facebookUser);
    // Two starting balances of 10000 make 20000; a second merge that paid again would show more.
    EXPECT_EQ(chips(), 20000);
    EXPECT_EQ(server_->account().level, 4);
}

TEST_F(Host, TheGraphHostAnswersItsTokenOnly) {
    const std::string token = facebookToken();
    restart();
    const auto people = [&](const std::string& path) {
        return Field::parse(get("/graph/" + path + "?access_token=" + token).body)["data"].elements();
    };
    EXPECT_EQ(people("me/friends").size(), 24U);
    EXPECT_TRUE(people("me/invitable_friends").at(19)["installed"].isFalse());
    server_->setFriendCount(1000);
    // The set drops repeated names, so a size of 1000 proves that all the friends' names differ.
    std::set<std::string> names;
    for (const auto& person : people("me/friends"))
        names.insert(person["name"].text());
    EXPECT_EQ(names.size(), 1000U);

    EXPECT_EQ(get("/graph/me?access_token=guess").status, 401);
    EXPECT_EQ(post("/graph/me/feed").status, 401);
    fetch({net::Method::Post, server_->url() + "/graph/me/apprequests", "to=1%2C2&access_token=" + token,
           "application/x-www-form-urlencoded"});
    // The feed post without a token was refused above and must not be recorded.
    ASSERT_EQ(server_->graphPosts().size(), 1U);
    EXPECT_EQ(server_->graphPosts()[0].path, "me/apprequests");
    EXPECT_EQ(server_->graphPosts()[0].fields, (net::Query{{"to", "1,2"}}));
}

TEST_F(Host, PicturesComeInTheSizeAskedAndDifferByPerson) {
    const std::string picture = get("/graph/11/picture?width=90&height=70").body;
    // A PNG has 8 signature bytes and a 4-byte length before "IHDR", then width and height, high
    // byte first: 0x5A is 90 and 0x46 is 70. The explicit length keeps the NUL bytes in the
    // string.
    EXPECT_EQ(picture.substr(12, 12), std::string("IHDR\0\0\0\x5A\0\0\0\x46", 12));
    EXPECT_TRUE(get("/graph/11/picture?width=90&height=70").body == picture);
    EXPECT_FALSE(get("/graph/12/picture?width=90&height=70").body == picture);
    EXPECT_TRUE(get("/graph/no%20one/picture?width=1e30&height=-5").ok());
    server_->setPicturesAvailable(false);
    EXPECT_FALSE(get("/graph/11/picture?type=square").ok());
}

} // namespace
} // namespace localserver
