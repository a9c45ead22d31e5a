/*
 * Signs guests and Facebook players in through the scripted rig and looks at what reaches
 * login.php, what stays in the globals and when the connection alert shows. The signing in goes on
 * after the taps have been run, so tests that read its results wait for the loaded flag first. The
 * last two tests hand text straight to the gift and link readers and need no rig.
 */
#include "game/account/UserLogin.h"
#include "game/account/UserState.h"
#include "game/core/SoundManager.h"
#include "net/Query.h"
#include "support/Rig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace game;

namespace {

// Reads the latest request, so there has to be one already. A key that is not in the query throws
// and fails the test.
std::string loginValue(Rig& rig, const char* key) {
    const std::string url = rig.sent("login.php").back().url;
    return net::valueOf(net::decodeQuery(url.substr(url.find('?') + 1)), key).value();
}

// For a second login in the same run this holds only if the logout has cleared the flag; otherwise
// it would return at once.
void awaitLogin(Rig& rig) {
    rig.until([&] { return rig.app().globals.REQUESTS_LOADED; });
}

} // namespace

TEST(Login, AGuestAfterAFacebookPlayerCarriesNothingOfTheirs) {
    Rig rig;
    rig.run("tap Login_Facebook_01\ntap Continue");
    awaitLogin(rig);
    const std::size_t friends = rig.app().globals.FRIENDS_LIST.size();
    EXPECT_EQ(rig.app().globals.INSTALLED_FRIENDS_LIST.size(), 24);
    EXPECT_EQ(rig.app().globals.INV_FRIENDS_LIST.size(), 20);

    rig.run("navigate logout\ntap Login_Guest_01");
    awaitLogin(rig);
    EXPECT_EQ(loginValue(rig, "type"), "guest");
    // The missing values are sent as the word null, not left out.
    EXPECT_EQ(loginValue(rig, "fb_user_id"), "null");
    EXPECT_EQ(loginValue(rig, "fb_access_token"), "null");

    rig.run("navigate logout\ntap Login_Facebook_01");
    awaitLogin(rig);
    EXPECT_EQ(rig.app().globals.FRIENDS_LIST.size(), friends);
}

TEST(Login, TheDeviceIdentifierOutlastsTheRunAndIsNoOtherDevices) {
    const auto signIn = [](Rig& rig) {
        rig.run("tap Login_Guest_01");
        return loginValue(rig, "lmc_id");
    };
    Rig rig;
    const std::string id = signIn(rig);
    rig.run("restart");
    EXPECT_EQ(signIn(rig), id);
    EXPECT_EQ(id.size(), 40);

    Rig other;
    EXPECT_NE(signIn(other), id);
}

TEST(Login, ASilentOrUselessScriptShowsTheAlert) {
    Rig rig;
    // Brackets the time limit: no alert at 9.5 seconds, but one by 10.1.
    rig.run(
        "network drop login.php\ntap Login_Guest_01\nwait 9.5\nabsent Internet Connection Lost\nwait 0.6");
    EXPECT_TRUE(rig.sees("Internet Connection Lost"));

    rig.run("network up\ntap OK");
    // Valid JSON that lacks the rest of a login answer has to end in the same alert as silence.
    rig.rewriteHttp("login.php", [](net::HttpResponse& response) { response.body = R"({"user_id": 7})"; });
    rig.run("tap Login_Guest_01\nwait 1");
    EXPECT_TRUE(rig.sees("Internet Connection Lost"));
}

TEST(Login, ThePreferencesHoldAgainAfterTheBackground) {
    Rig rig;
    // With the music switched off by preference, coming to the foreground may bring back the
    // effects but not the music.
    rig.rewrite("User.get", [](net::Json& answer) { answer["usr_pref"]["bg_music"] = "0"; });
    rig.run("tap Login_Guest_01");
    awaitLogin(rig);

    rig.run("press background");
    EXPECT_TRUE(rig.app().soundFXs.muted());
    rig.run("press foreground");
    EXPECT_FALSE(rig.app().soundFXs.muted());
    EXPECT_TRUE(rig.app().music.muted());
}

TEST(Login, AGiftThatCannotBeDecodedIsSkipped) {
    // The first gift has broken inner JSON, the second lacks an id and a name, and the third has
    // an id beyond a signed 32-bit integer. The last one passes although its id is a string.
    const auto gifts = readPendingGifts(Field::parse(R"({"result": [
        {"id": 1, "json": "{"}, {"json": "{\"from\": {\"id\": 5}}"},
        {"id": 3000000000, "json": "{\"from\": {\"id\": 5, \"name\": \"Bo\"}}"},
        {"id": "3", "json": "{\"from\": {\"id\": 5, \"name\": \"Ann\"}}"}]})"),
                                        100);
    ASSERT_EQ(gifts.size(), 1);
    EXPECT_EQ(gifts[0].req_id, 3);
    EXPECT_EQ(gifts[0].name, "Ann");
}

TEST(Login, OnlyALinkIntoThisAppBringsAFeedReward) {
    // The part after # wins over the query, and its plus sign comes back as %20. The scheme has to
    // match exactly, in case and in length: fb421 is not app 42.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"fb42://go?a=1#b=x+y&c=2", "b=x%20y&c=2"},
        {"fb42://go?a=1", "a=1"},
        {"fb42://go", std::nullopt},
        {"FB42://go?a=1", std::nullopt},
        {"fb421://go?a=1", std::nullopt},
    };
    for (const auto& [link, data] : cases)
        EXPECT_EQ(feedLinkData(link, "42"), data) << link;
}
