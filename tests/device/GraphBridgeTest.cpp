/*
 * Tests login and app requests against a transport that answers only when the test says so.
 * Requests collect in the wire, questions to the player appear as dialogs on a bare stage, and
 * login outcomes are gathered in order. Refused tokens, cancelled dialogs and late answers can
 * thus be played out step by step.
 */
#include "device/desktop/GraphBridge.h"

#include "device/Screen.h"
#include "device/desktop/DesktopLinks.h"
#include "device/desktop/DialogQueue.h"
#include "driver/RecordedDesktop.h"

#include <gtest/gtest.h>

namespace {

using Login = device::FacebookBridge::Login;

/// Keeps the requests for the test to answer.
struct Wire : net::HttpTransport {
    std::vector<net::HttpRequest> requests;
    // Holds the callback of the latest request alone; a further send replaces it.
    Done answerLast;

    void send(net::HttpRequest request, Done done) override {
        requests.push_back(std::move(request));
        answerLast = std::move(done);
    }
    void poll() override {}
    int pending() const override { return 0; }
};

class GraphBridge : public testing::Test, public Screen {
protected:
    Wire wire;
    driver::RecordedDesktop desktop;
    device::DesktopLinks links{desktop};
    device::DialogQueue dialogs{runtime};
    // Declared after the members it is built from, since members are initialised in order of
    // declaration.
    device::GraphBridge bridge{runtime.clock, wire, dialogs, links, "http://graph"};
    engine::Scope scope;
    std::vector<Login> outcomes;

    void logIn(const std::string& keptToken) {
        bridge.login(scope, "42", "user_friends", keptToken,
                     [this](Login login) { outcomes.push_back(login); });
    }
    // Empties the slot before the call, so that a request sent from within the callback can leave
    // its own there.
    void answer(int status, const std::string& body) { std::exchange(wire.answerLast, {})({status, body}); }
};

TEST_F(GraphBridge, AsksThePlayerOnlyWhenTheKeptTokenNoLongerHolds) {
    logIn("stale");
    // The refusal of the kept token brings up the dialog, and Continue sends the request whose
    // answer carries the new token.
    answer(400, R"({"error": {}})");
    tap("Continue");
    answer(200, R"({"access_token": "fresh"})");
    EXPECT_EQ(bridge.accessToken(), "fresh");

    bridge.logout();
    logIn("kept");
    // A kept token is tried out on /me. When that succeeds, it is used as it is and no dialog
    // needs an answer.
    EXPECT_EQ(wire.requests.back().url, "http://graph/me?access_token=kept");
    answer(200, R"({"id": "1"})");
    EXPECT_EQ(bridge.accessToken(), "kept");
    EXPECT_EQ(outcomes, std::vector({Login::Granted, Login::Granted}));
}

TEST_F(GraphBridge, ALoginEndsOnceAlsoWhenTheAnswerIsLate) {
    logIn("");
    tap("Cancel");
    logIn("");
    tap("Continue");
    // The login has given up by now, so the answer that follows may add neither a second outcome
    // nor a token.
    runtime.advance(10.1);
    answer(200, R"({"access_token": "late"})");
    EXPECT_EQ(outcomes, std::vector({Login::Cancelled, Login::Failed}));
    EXPECT_EQ(bridge.accessToken(), "");
}

TEST_F(GraphBridge, AnAppRequestLeavesOnlyOnSend) {
    const device::AppRequest gift{.message = "A & B", .title = "Gift", .data = "{}", .recipients = "1,2"};
    bridge.showAppRequest(scope, gift);
    bridge.showAppRequest(scope, gift);
    // Closes the first of two equal dialogs without sending, so the single request comes from the
    // second.
    tap("Cancel");
    tap("Send");
    ASSERT_EQ(wire.requests.size(), 1u);
    EXPECT_EQ(wire.requests[0].url, "http://graph/me/apprequests");
    // Blanks become %20 and not a plus, and the comma between recipients is escaped too. The token
    // is empty because nobody has logged in.
    EXPECT_EQ(wire.requests[0].body, "message=A%20%26%20B&title=Gift&data=%7B%7D&to=1%2C2&access_token=");
}

} // namespace
