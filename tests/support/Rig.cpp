/*
 * Drives a whole game session from C++ tests: script lines go through the interpreter, and waits
 * and lookups go to the session's stage. Rewrites are callbacks in the session's weather that
 * alter answers on their way to the game and count what they did. The destructor turns leftover
 * faults and rewrites without effect into test failures.
 */
#include "support/Rig.h"

#include "driver/Script.h"
#include "driver/Sight.h"
#include "engine/Window.h"
#include "net/Remoting.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

/// An answer that is no result, or has no JSON, stays as it is, and the answer is false.
bool rewriteResponse(const net::HttpRequest& request, net::HttpResponse& response,
                     const std::function<void(net::Json&)>& change) {
    const std::optional<net::remoting::Call> call = net::remoting::readCall(request.body);
    // The pointers below look into this value, so it must stay alive until the new body is
    // written.
    const net::amf::Value result = net::remoting::readAnswer(response).value;
    const net::amf::Value *meta = result.member("meta"), *answers = result.member("response");
    const net::amf::Value* first = answers ? answers->element(0) : nullptr;
    if (!call || !meta || !first || !first->as<std::string>())
        return false;
    // The gateway's JSON travels as a string, the first element of "response". It is parsed,
    // changed and packed again with the same meta, as the reply to the same call.
    net::Json answer = net::Json::parse(*first->as<std::string>());
    change(answer);
    const net::amf::Array changed{.elements = {answer.dump()}};
    response.body =
        net::remoting::writeResult(*call, net::amf::Object{{{"meta", *meta}, {"response", changed}}});
    return true;
}

} // namespace

Rig::Rig(std::string_view settings) : session_(app::amendOptions({}, driver::splitWords(settings))) {}

Rig::~Rig() {
    // Checked here so that a test need not ask for it; a fault still waiting fails even a test
    // whose own expectations held.
    EXPECT_EQ(session_.takeFaults(), "") << "The game reported faults.";
    for (const Rewritten& rewrite : rewritten_)
        EXPECT_GT(rewrite.changed, 0) << "The rewrite of " << rewrite.action << " changed no answer ("
                                      << rewrite.met << " came, and none was a result).";
}

std::string Rig::run(std::string_view commands) {
    std::string value;
    std::istringstream lines{std::string(commands)};
    for (std::string line; std::getline(lines, line);) {
        const std::string command(driver::commandOf(line));
        // The lines of an included file run one by one in place of the include, and the value of
        // the last line run is what remains.
        if (const auto [word, file] = driver::splitFirstWord(command); word == "include")
            for (const driver::ScriptLine& included : driver::readScript(JOURNEYS_FOLDER "/" + file))
                value = runLine(included.text);
        else if (!command.empty())
            value = runLine(command);
    }
    return value;
}

std::string Rig::runLine(const std::string& line) {
    try {
        // Gives an empty string when the command's reply has no value.
        return interpreter_.run(line).value("value", "");
    } catch (const std::exception& error) {
        // Puts the failing line and the state of the game into the message, since a script of many
        // lines would not otherwise show where it stopped.
        throw std::runtime_error(line + "\n  " + error.what() + "\n" + interpreter_.situation());
    }
}

void Rig::wait(double seconds) {
    runLine("wait " + net::decimal(seconds));
}

void Rig::until(const std::function<bool()>& holds) {
    if (!session_.waitUntil(holds))
        throw std::runtime_error("waited in vain\n" + interpreter_.situation());
}

bool Rig::sees(std::string_view name) {
    return !driver::find(runtime().stage, name).empty();
}

int Rig::mostDrawCallsUntil(std::string_view name) {
    int most = 0;
    until([&] {
        // Measured before the name is looked for, so the frame in which it appears counts too.
        most = std::max(most, engine::measureFrame(runtime()).drawCalls);
        return sees(name);
    });
    return most;
}

void Rig::rewrite(std::string action, std::function<void(net::Json&)> change) {
    // The callback keeps a reference to this entry, which holds because a list never moves its
    // elements and rewritten_ outlives the session.
    Rewritten& used = rewritten_.emplace_back(Rewritten{.action = action});
    session_.weather.rewrites.push_back(
        {std::move(action), [change, &used](const net::HttpRequest& request, net::HttpResponse& response) {
             ++used.met;
             // Adds one only if the answer was a result that could be rewritten.
             used.changed += rewriteResponse(request, response, change);
         }});
}

void Rig::rewriteHttp(std::string action, std::function<void(net::HttpResponse&)> change) {
    Rewritten& used = rewritten_.emplace_back(Rewritten{.action = action});
    session_.weather.rewrites.push_back(
        {std::move(action), [change, &used](const net::HttpRequest&, net::HttpResponse& response) {
             ++used.met;
             // A raw answer needs no parsing, so each one met counts as changed.
             ++used.changed;
             change(response);
         }});
}

std::vector<net::HttpRequest> Rig::sent(const std::string& action) const {
    // A copy is filtered, so the session's own record stays whole.
    std::vector<net::HttpRequest> requests = session_.sent;
    std::erase_if(requests,
                  [&](const net::HttpRequest& request) { return !driver::mentions(request, action); });
    return requests;
}
