#pragma once

#include "engine/Signal.h"

#include <string>

namespace net {
class HttpTransport;
}

namespace game {

struct GlobalVars;

/// The game's only log: the endpoint that the bootup configuration names. The player sees nothing of it.
class LogError {
public:
    LogError(const GlobalVars& globals, net::HttpTransport& http) : globals_(globals), http_(http) {}

    /// Every line, also one that has no endpoint yet.
    engine::Signal<const std::string&> logged;

    /// Posts the message, with the login's secrets blanked out, and never learns whether it arrived.
    void logError(std::string message);

private:
    const GlobalVars& globals_;
    net::HttpTransport& http_;
};

} // namespace game
