/*
 * Tests the client that sends calls to the server and hands each answer to the handler of its
 * sender. Tests build clients whose handlers write a name into heard, then hold, drop or damage
 * answers and compare the list, so its order and its repeats both count. Covered are the envelope,
 * the numbering and resending of calls, queues, and what happens when a sender gets no usable
 * answer: a notice of the lost connection or a logout.
 */
#include "game/core/Lmc.h"

#include "game/core/GlobalVars.h"
#include "net/Remoting.h"
#include "support/Rig.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

using namespace game;
namespace amf = net::amf;
using testing::ElementsAre;

namespace {

constexpr const char* lostTitle = "Internet Connection Lost";
constexpr const char* oopsTitle = "Oops! Something Went Wrong";

struct LmcTest : testing::Test {
    Rig rig;
    // Declared after the rig and so destroyed before it, while the app that the clients refer to
    // still exists.
    Scope sender;
    std::vector<std::string> heard;

    // Waits until the login's own requests are answered, so that they cannot mix with those of a
    // test. One test calls it again to log in anew after a forced logout.
    void SetUp() override {
        rig.run("tap Login_Guest_01");
        rig.until([this] { return rig.app().globals.REQUESTS_LOADED; });
    }

    // Notes the name on an answer and "lost" when the client gives up, so one list shows which of
    // the two came, and how often.
    Lmc client(LmcUserEvent event, const std::string& name) {
        return Lmc(rig.app(), sender)
            .on(event, [this, name](const Field&) { heard.push_back(name); })
            .onConnectionLost([this] { heard.push_back("lost"); });
    }

    // Has no handler for a lost connection or a missing result, only the logout. The jackpot is
    // noted once it has been read, so an empty list means that no answer was used.
    void askForConfig() {
        Lmc(rig.app(), sender)
            .on(LmcUserEvent::LMC_MACHINE_CREATED,
                [this](const Field& data) { heard.push_back(data["user_info"]["jackpot"].text()); })
            .orLogout()
            .makeCall("Machine.getConfig", {{"room_id", "1"}});
    }

    // One value for each request sent, retries included, in the order of sending. The key must be
    // in the envelope, as the result of the lookup is used unchecked.
    std::vector<amf::Value> metaOf(const std::string& action, const std::string& key) {
        std::vector<amf::Value> values;
        for (const net::HttpRequest& request : rig.sent(action))
            values.push_back(*net::remoting::readCall(request.body)->argument.member("meta")->member(key));
        return values;
    }

    void answerWith(const std::string& packet) {
        // The packet is captured by value because the rewrite runs long after this call has
        // returned.
        rig.rewriteHttp("Machine.getConfig",
                        [packet](net::HttpResponse& response) { response.body = packet; });
    }
};

const net::remoting::Call anyCall{"Process.action", "/1"};

} // namespace

TEST_F(LmcTest, TheEnvelopeNamesItsMembersInOrder) {
    const auto call = net::remoting::readCall(rig.sent("User.get").at(0).body);
    std::string keys;
    for (const amf::Member& member : call->argument.member("meta")->as<amf::Array>()->members)
        keys += member.name + " ";

    EXPECT_EQ(call->target, "Process.action");
    EXPECT_EQ(
        keys,
        "ts user_sig trans_sig flash_version retry user_id device build build_minor device_version lang ");
    // Calls are numbered from 1 across all actions: the login takes the first number and the list
    // of requests the second.
    EXPECT_THAT(metaOf("User.get", "trans_sig"), ElementsAre(1));
    EXPECT_THAT(metaOf("Request.getAllReq", "trans_sig"), ElementsAre(2));
}

TEST_F(LmcTest, SendsAnEmptyMapOnlyWhenItIsAskedFor) {
    const auto partsOf = [this](const std::string& action) {
        const auto call = net::remoting::readCall(rig.sent(action).at(0).body);
        const auto* requests = call->argument.member("requests")->as<amf::Array>();
        // Counts the parts of the first request: the action alone, or the action with its
        // parameters. An empty map is still a part of its own, so leaving the argument out and
        // passing {} send different things.
        return requests->elements.at(0).as<amf::Array>()->elements.size();
    };
    Lmc(rig.app(), sender).makeCall("UserGamble.claim");
    Lmc(rig.app(), sender).makeCall("Progress.rwdBonus", {});
    rig.wait(1);
    EXPECT_EQ(partsOf("UserGamble.claim"), 1);
    EXPECT_EQ(partsOf("Progress.rwdBonus"), 2);
}

TEST_F(LmcTest, GivesUpAfterThreeTimeOutsOfItsAction) {
    // Three tries share the time: 12 seconds are three time-outs of 4, and 45 are three of 15. The
    // checks a tenth of a second before and after the end catch both one try too few and one too
    // many.
    const std::pair<const char*, double> cases[] = {{"Gstore.get", 12}, {"Istore.get", 45}};
    for (const auto& [action, seconds] : cases) {
        heard.clear();
        rig.run(std::string("network drop ") + action);
        client(LmcUserEvent::LMC_IOS_TRANS, "answer").makeCall(action);
        rig.wait(seconds - 0.1);
        EXPECT_THAT(heard, ElementsAre()) << action;
        rig.wait(0.2);
        EXPECT_THAT(heard, ElementsAre("lost")) << action;

        // A retry keeps the number of its first try and raises only the retry count, so the newest
        // number is still that of all three requests.
        const amf::Value number = rig.app().globals.seq_id;
        EXPECT_THAT(metaOf(action, "retry"), ElementsAre(0, 1, 2));
        EXPECT_THAT(metaOf(action, "trans_sig"), ElementsAre(number, number, number));
    }
    EXPECT_THAT(rig.session().errorLog, testing::Contains("AMF Error :: Istore.get :: retry 2"));
}

TEST_F(LmcTest, AnswersInReverseOrderReachTheirOwnClientsOnce) {
    rig.hold("User.get");
    client(LmcUserEvent::LMC_USER_LOGIN, "first").makeCall("User.get");
    client(LmcUserEvent::LMC_GETALL_REQUEST, "second").makeCall("Request.getAllReq");
    rig.wait(5);
    rig.release("User.get");
    // Long enough for a second answer or a forgotten time-out to show itself, as either would add
    // a third entry.
    rig.wait(15);

    EXPECT_THAT(heard, ElementsAre("second", "first"));
}

TEST_F(LmcTest, RequestsAlongsideGoOutTogetherAndOneInTurnWaitsForThemAll) {
    // The held call and the one beside it go out at once. The call in turn waits for both, and the
    // last one waits behind it although it is marked as alongside. Releasing the held answer
    // therefore lets the remaining calls through in order.
    Lmc::Queue queue;
    rig.hold("Request.getAllReq");
    client(LmcUserEvent::LMC_GETALL_REQUEST, "held").alongside(queue).makeCall("Request.getAllReq");
    client(LmcUserEvent::LMC_USER_LOGIN, "beside").alongside(queue).makeCall("User.get");
    client(LmcUserEvent::LMC_MACHINE_CREATED, "in turn")
        .inTurn(queue)
        .makeCall("Machine.getConfig", {{"room_id", "1"}});
    client(LmcUserEvent::LMC_USER_LOGIN, "after").alongside(queue).makeCall("User.get");
    rig.wait(1);
    EXPECT_THAT(heard, ElementsAre("beside"));
    EXPECT_TRUE(rig.sent("Machine.getConfig").empty());

    rig.release("Request.getAllReq");
    rig.wait(1);
    EXPECT_THAT(heard, ElementsAre("beside", "held", "in turn", "after"));
}

TEST_F(LmcTest, AFaultOrAForeignNumberResendsAtOnce) {
    // A well-formed answer whose number belongs to no call of this client, to be treated like a
    // fault.
    const amf::Object foreign{{{"meta", amf::Object{{{"trans_sig", "999"}}}}, {"response", amf::Array{}}}};
    for (const std::string& packet :
         {net::remoting::writeFault(anyCall, {}), net::remoting::writeResult(anyCall, foreign)}) {
        heard.clear();
        answerWith(packet);
        client(LmcUserEvent::LMC_MACHINE_CREATED, "answer").makeCall("Machine.getConfig", {{"room_id", "1"}});
        // Half a second is far shorter than a time-out, so all three tries can only have followed
        // directly on the bad answers. Two packets with three tries each make the six requests
        // counted below.
        rig.wait(0.5);
        EXPECT_THAT(heard, ElementsAre("lost"));
    }
    EXPECT_EQ(rig.sent("Machine.getConfig").size(), 6);
}

TEST_F(LmcTest, AnAnswerWithoutMetaLeadsToLogout) {
    answerWith(net::remoting::writeResult(anyCall, amf::Object{}));
    askForConfig();
    rig.run(std::string("until ") + oopsTitle + "\ntap OK\nuntil Login_Guest_01");
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(LmcTest, AnAnswerThatItsSenderCannotUseLeadsToLogout) {
    // The first damage makes the handler itself fail on the missing member, the second names
    // another action, and the third is no object at all. All must end in the same window and
    // logout.
    const std::function<void(net::Json&)> damages[] = {
        [](net::Json& answer) { answer.erase("user_info"); },
        [](net::Json& answer) { answer["res_action"] = "User.get"; },
        [](net::Json& answer) { answer = "no object"; },
    };
    for (const auto& damage : damages) {
        rig.rewrite("Machine.getConfig", damage);
        askForConfig();
        rig.run(std::string("until ") + oopsTitle + "\ntap OK");
        // The logout has ended the session, so the next damage needs a fresh login.
        SetUp();
    }
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(LmcTest, AHandlerThatFailsLeavesItsSenderWithoutAResult) {
    Lmc(rig.app(), sender)
        .on(LmcUserEvent::LMC_MACHINE_CREATED,
            [](const Field&) { throw std::out_of_range("no symbol at 99"); })
        .onNoResult([this] { heard.push_back("no result"); })
        .orLogout()
        .makeCall("Machine.getConfig", {{"room_id", "1"}});
    rig.run(std::string("until ") + oopsTitle + "\ntap OK\nuntil Login_Guest_01");
    // The handler did get its answer, but since it threw, the sender is told that there was no
    // result, and the text of the exception goes to the log.
    EXPECT_THAT(heard, ElementsAre("no result"));
    EXPECT_THAT(rig.session().errorLog, testing::Contains("no symbol at 99"));
}

TEST_F(LmcTest, AnAnswerAfterGivingUpOrAfterLogoutIsDropped) {
    rig.hold("Machine.getConfig");
    askForConfig();
    rig.run(std::string("until ") + lostTitle);
    // The client has already given up, so the answer that arrives now must find nobody to call.
    rig.release("Machine.getConfig");
    rig.wait(1);

    askForConfig();
    // The logout comes while the second request is still under way. After it, neither the answer
    // nor the notice of a lost connection may reach the player.
    rig.app().navigate("logout");
    rig.wait(15);

    EXPECT_THAT(heard, ElementsAre());
    EXPECT_FALSE(rig.sees(lostTitle));
}
