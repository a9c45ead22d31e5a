#pragma once

#include "driver/Interpreter.h"
#include "game/core/App.h"
#include "localserver/Server.h"

#include <list>

/// The driver's session for a C++ test: the whole game and its server in a temporary folder, before the
/// first frame.
///
///     Rig rig("--platform ios");
///     rig.rewrite("User.get", [](net::Json& answer) { answer["user_info"]["chips"] = "many"; });
///     rig.run("include common/guest.inc");
class Rig {
public:
    /// Takes the game's flags.
    explicit Rig(std::string_view settings = {});
    /// Fails the test for a fault that was neither allowed nor thrown already, and for a rewrite that
    /// changed no answer.
    ~Rig();

    /// One or more lines of tools/driver/README.md, with "include" starting from tests/journeys. Gives what
    /// the last one read from the server. Throws on a failure, and on a fault that was not allowed.
    std::string run(std::string_view commands);
    void wait(double seconds);
    /// Throws when 30 s of game time pass first.
    void until(const std::function<bool()>& holds);
    bool sees(std::string_view name);
    /// Of the frames that pass until the name is in sight.
    int mostDrawCallsUntil(std::string_view name);

    /// Changes the JSON "response" of every later gateway answer to the action. Needs <nlohmann/json.hpp>.
    /// One that never meets such an answer fails the test.
    void rewrite(std::string action, std::function<void(net::Json&)> change);
    /// The same for the raw answer to any request with that text in its body or path.
    void rewriteHttp(std::string action, std::function<void(net::HttpResponse&)> change);
    /// Answers to the action wait until it is released, and then arrive in the next frame.
    void hold(const std::string& action) { session_.weather.held.insert(action); }
    void release(const std::string& action) { session_.weather.held.erase(action); }
    /// The requests so far with that text in their body or path, resends included.
    std::vector<net::HttpRequest> sent(const std::string& action) const;

    /// These two are new after a "restart".
    game::App& app() { return session_.app(); }
    engine::Runtime& runtime() { return session_.runtime(); }
    localserver::Server& server() { return session_.server(); }
    /// The keychain, and the links and notifications so far.
    driver::RecordedDesktop& desktop() { return session_.desktop; }
    /// The weather, the error log and the analytics events.
    driver::Session& session() { return session_; }

private:
    /// What became of one rewrite.
    struct Rewritten {
        std::string action;
        int met = 0, changed = 0;
    };

    std::string runLine(const std::string& line);

    /// Before the session, whose rewrites count here.
    std::list<Rewritten> rewritten_;
    driver::Session session_;
    driver::Interpreter interpreter_{session_};
};
