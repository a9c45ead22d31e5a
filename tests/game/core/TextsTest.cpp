/*
 * Checks text helpers at their edges: clipping by characters, rounding numbers into text,
 * numbering the locale texts and masking secrets in posted errors. The first two groups call plain
 * functions, while the others need a Rig because the texts come over HTTP and the error goes to
 * the server.
 */
#include "game/core/ClipString.h"
#include "game/core/GlobalVars.h"
#include "game/core/LogError.h"
#include "game/core/Numbers.h"
#include "game/core/TextParser.h"
#include "net/Query.h"
#include "support/Rig.h"

#include <gtest/gtest.h>

using namespace game;

TEST(ClipString, KeepsOneMoreThanItsLimitAndNeverHalfACharacter) {
    // With a limit of 3, a text of three characters stays as it is. A longer one keeps four and
    // gains dots, so "abcd" becomes "abcd..." though no letter was dropped.
    const std::pair<const char*, const char*> cases[] = {{"abc", "abc"},
                                                         {"abcd", "abcd..."},
                                                         {"abcde", "abcd..."},
                                                         {"äöüßé", "äöüß..."},
                                                         {"abc😀d", "abc😀..."}};
    for (const auto& [text, clipped] : cases)
        EXPECT_EQ(ClipString::clippString(text, 3), clipped);
}

TEST(Numbers, HalvesRoundUpAndNoZerosTrail) {
    EXPECT_EQ(wholeText(2.5), "3");
    // A half goes up even below zero, and the result must not read "-0".
    EXPECT_EQ(wholeText(-0.5), "0");
    EXPECT_EQ(centsText(0.1 + 0.2), "0.3");
    EXPECT_EQ(centsText(1e6), "1000000");
}

TEST(TextParser, NumbersTheTextsInFileOrder) {
    Rig rig;
    rig.rewriteHttp("locale", [](net::HttpResponse& response) {
        // Leaves the response that carries this key as it came and replaces the other one.
        if (response.body.find("amf_smartGate_url") == std::string::npos)
            response.body = R"({"z": "first", "10": "second", "2": "third"})";
    });
    rig.run("until Login_Guest_01\nwait 0.1");

    // The index is the entry's position, not its key: "2" stands third and so answers to index 2.
    // An index past the end gives an empty text.
    EXPECT_EQ(rig.app().texts.getTextMessage(0), "first");
    EXPECT_EQ(rig.app().texts.getTextMessage(2), "third");
    EXPECT_EQ(rig.app().texts.getTextMessage(3), "");
}

TEST(LogError, PostsAnyMessageWholeButNoSecret) {
    Rig rig;
    rig.run("tap Login_Facebook_01\ntap Continue");
    const GlobalVars& globals = rig.app().globals;
    // USER_SIG is dereferenced below, so the login has to be complete first.
    rig.until([&] { return globals.LMC_LOGGED_IN; });

    // The = and & have to arrive as part of the message, while the signature and the token each
    // arrive as ***.
    rig.app().log.logError("a=1&b " + *globals.USER_SIG + " " + globals.FB_ACCESS_TOKEN);
    rig.run("server errors = a=1&b *** ***");
}
