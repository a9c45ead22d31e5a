#pragma once

#include "engine/Scope.h"
#include "net/Http.h"

namespace engine {
class Clock;
}

namespace device {

/// `done` runs once unless the scope ends: with the answer, or with none when `seconds` have passed on the
/// frame clock.
void sendTimed(engine::Clock& clock, net::HttpTransport& transport, const engine::Scope& scope,
               double seconds, net::HttpRequest request, net::HttpTransport::Done done);

} // namespace device
