#pragma once

#include "game/core/Vocabulary.h"
#include "net/Http.h"
#include "net/Query.h"

namespace game {

class App;
struct GlobalVars;

/// How long a web request outside the gateway may take.
inline constexpr double webTimeOut = 10;

/// What the bootup, login and error-log requests all begin with.
net::Query deviceQuery(const GlobalVars& globals);

/// A POST without a body, whose values travel in the address.
net::HttpRequest postTo(const std::string& url, const net::Query& query = {});

/// `done` runs once unless the scope ends: with the answer, or with none when `webTimeOut` has passed.
void fetch(App& app, const Scope& scope, net::HttpRequest request, net::HttpTransport::Done done);

} // namespace game
