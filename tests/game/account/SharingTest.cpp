/*
 * Checks what the app posts to Facebook, and when it asks for a rating or a like. The fixture
 * signs a player in, waits for the base data and then reads the posts that the local server
 * received. The sharing classes are made directly on the running app, so no test has to play its
 * way to the event that would trigger them.
 */
#include "game/account/RateApp.h"
#include "game/account/Virality.h"
#include "game/core/GlobalVars.h"
#include "support/Rig.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

struct SharingTest : testing::Test {
    Rig rig{"--platform ios"};

    GlobalVars& globals() { return rig.app().globals; }

    void signIn(const char* taps) {
        rig.run("server gifts 0");
        rig.run(taps);
        rig.until([this] { return globals().BASEJSON_LOADED; });
        rig.wait(2);
    }

    // The pause lets requests under way arrive. The list holds everything since the start, so the
    // expected sizes add up within a test.
    std::vector<localserver::GraphPost> posts() {
        rig.wait(0.2);
        return rig.server().graphPosts();
    }
};

} // namespace

TEST(Sharing, OnlyAPlaceholdersFirstOccurrenceIsFilled) {
    EXPECT_EQ(fillTemplate("%name% and %name%", {{"%name%", "Ann"}}), "Ann and %name%");
}

TEST_F(SharingTest, PostsAreBuiltFromTheLastTemplateOfTheirName) {
    signIn("tap Login_Facebook_01\ntap Continue");
    const Virality sharing(rig.app());
    sharing.checkPublishPerm();
    rig.until([this] { return globals().PUBLISH_ACTION; });
    // The link is filled with the level after this one, hence to/8 below.
    globals().CURRENT_LEVEL = 7;
    // Added at the end, so it is the last template of its name.
    globals().baseJsonObj.virality.push_back({.name = "rise", .action = "climb", .object_url = "to/%level%"});

    sharing.publishAction("rise", "level");
    // No template has this name, so the count stays at one.
    sharing.publishAction("unknown", "level");
    ASSERT_EQ(posts().size(), 1);
    EXPECT_EQ(posts()[0].path, "me/" + globals().data.fbook_appHandle + ":climb");
    EXPECT_EQ(posts()[0].fields, (net::Query{{"level", "to/8"}}));

    sharing.getFeedData(Story::LevelUp);
    ASSERT_EQ(posts().size(), 2);
    const localserver::GraphPost story = posts()[1];
    EXPECT_EQ(story.fields.size(), 6);
    // A percent sign left over would mean a placeholder that was not filled.
    for (const auto& [name, value] : story.fields)
        EXPECT_EQ(value.find('%'), std::string::npos) << name << ": " << value;
}

TEST_F(SharingTest, AGiftsDataIsValidJsonWhateverItsHash) {
    signIn("tap Login_Facebook_01\ntap Continue");
    // The quotation mark would end the JSON string early if the hash were pasted in without
    // escaping.
    globals().data.GIFT_COINS_HASH = "a\"b";
    Facebook(rig.app()).gameRequestsFacebook({"1", "2"});
    rig.run("tap Send");

    const net::Query fields = posts().at(0).fields;
    EXPECT_EQ(net::valueOf(fields, "to"), "1,2");
    EXPECT_EQ(Field::parse(*net::valueOf(fields, "data"))["hash"].text(), "a\"b");
}

TEST_F(SharingTest, AGuestPostsNothing) {
    signIn("tap Login_Guest_01");
    Virality(rig.app()).getFeedData(Story::LevelUp);
    Facebook(rig.app()).inviteFriendsFacebook();

    EXPECT_TRUE(posts().empty());
    // A guest must not even get the dialog in which the requests are sent.
    EXPECT_FALSE(rig.sees("Send"));
}

TEST_F(SharingTest, APromptComesBackAfterLaterButNotAfterYes) {
    const auto prompt = [this] {
        rig.run("until Login_Guest_01");
        RateApp(rig.app()).postRateUs();
        Virality(rig.app()).postFbLike();
        rig.wait(1);
    };
    prompt();
    rig.run("tap Later\nuntil Follow Us On FB\ntap Later");
    prompt();
    // After Later the prompts stay away for the rest of the run, and it takes the restart to bring
    // them back. After the taps on Rate Us and Like, not even a restart does.
    rig.run("absent Later\nrestart");
    prompt();
    rig.run("tap Rate Us\ntap Like\nopened larkmoorvedovo\nrestart");
    prompt();
    rig.run("absent Later");
}
