#pragma once

#include "game/core/LmcUserEvent.h"
#include "game/core/Vocabulary.h"
#include "net/Amf.h"

#include <optional>
#include <vector>

namespace game {

class App;

/// One request to the game server. It is sent up to three times, and ends in exactly one of an answer, a
/// lost connection or an answer without a result, unless the login ends first.
///
///     Lmc(app, scope())
///         .on(LmcUserEvent::LMC_BET_CREATED, [this](const Field& data) { land(SpinResult::read(data)); })
///         .orLogout()
///         .makeCall("UserGame.spin", {{"bet_lines", lines}, {"room_id", room}});
///
/// The handlers belong to `owner`: a screen's scope, or `app.login` when the answer moves chips. The
/// request itself goes on without its owner.
class Lmc {
    class Call;

public:
    /// For requests whose order matters: side by side they could reach the server in either.
    class Queue {
        friend Lmc;
        /// The last request sent in turn, and those sent alongside since.
        std::weak_ptr<Call> last_;
        std::vector<std::weak_ptr<Call>> alongside_;
    };

    Lmc(App& app, const Scope& owner);

    /// The handler reads all that it needs before it acts: `BadData`, or any other exception, from it makes
    /// the answer one without a result, which shows the "Oops" alert.
    Lmc& on(LmcUserEvent event, std::function<void(const Field&)> handler);
    Lmc& onConnectionLost(Callback handler);
    /// Runs when the "Oops" alert has come up.
    Lmc& onNoResult(Callback handler);
    /// Both of the above.
    Lmc& onFailure(const Callback& handler);
    /// Shows the connection-lost alert, and lets both alerts lead to "logout", which reads the true
    /// balance again. For a sender that would otherwise wait for ever.
    Lmc& orLogout();
    /// It is sent only when the requests before it in the queue have ended.
    Lmc& inTurn(Queue& queue);
    /// It waits only for those sent in turn before it, and goes out beside the others sent alongside.
    Lmc& alongside(Queue& queue);

    void makeCall(const std::string& action, net::amf::Members parameters);
    /// The request holds the action alone, without even an empty map.
    void makeCall(const std::string& action);

private:
    void send(const std::string& action, std::optional<net::amf::Members> parameters);

    std::shared_ptr<Call> call_;
    Queue* queue_ = nullptr;
    bool alongside_ = false;
};

/// The one way to tell the player that the servers can't be reached. Its button leads to "logout".
void showConnectionLost(App& app);

} // namespace game
