#pragma once

#include "driver/Session.h"

#include <map>

namespace soak {

/// Follows the traffic, to tell whether the game has been given all that it needs to know its balance. It
/// has not once an answer failed to come in time or a damaged message still made sense. A new login starts
/// afresh.
class Ledger {
public:
    /// One sending of a request.
    struct Entry {
        engine::Lifetime login;
        /// Both empty unless it goes to the gateway.
        std::string action;
        int sequence = 0;
        bool bootup = false, signIn = false;
    };

    explicit Ledger(driver::Session& session) : session_(session) {}

    Entry sent(const net::HttpRequest& request);
    void served(const Entry& entry, const net::HttpResponse& response);
    /// True when it is the answer that ends a call to the gateway, and no refusal.
    bool deliveredWhole(const Entry& entry, const net::HttpResponse& response);
    /// The answer to another request came in its place.
    void deliveredWrong(const Entry& entry);
    /// The request or its answer was damaged in a way that its reader can't notice.
    void falsified(const Entry& entry);

    /// Nothing is on its way, and no request will be sent again.
    bool quiet() const;
    /// The game, or the server, goes by something that the other never said.
    bool misled() const { return falseLogin_.alive() || misledUntilRestart(); }
    bool misledUntilRestart() const { return falseBootup_.alive(); }
    bool complete() const;
    /// Why the server refused a request although nothing had gone astray; empty when it never did.
    const std::string& groundlessRefusal() const { return groundlessRefusal_; }

private:
    struct OpenCall {
        engine::Lifetime login;
        /// Sendings and wrong answers: the game gives up after three.
        int tries = 0;
        double deadline = 0;
    };

    bool superseded() const;
    bool givenUp(const OpenCall& call) const;

    driver::Session& session_;
    /// By sequence number.
    std::map<int, OpenCall> open_;
    engine::Lifetime falseLogin_, falseBootup_;
    std::string latestSignature_;
    std::string groundlessRefusal_;
};

} // namespace soak
