#include "device/TimedRequest.h"

#include "engine/Clock.h"

namespace device {

void sendTimed(engine::Clock& clock, net::HttpTransport& transport, const engine::Scope& scope,
               double seconds, net::HttpRequest request, net::HttpTransport::Done done) {
    engine::Timer timeOut = clock.after(scope, seconds, [done] { done({}); });
    transport.send(std::move(request),
                   scope.guard([timeOut, done](const net::HttpResponse& response) mutable {
                       if (!timeOut.running())
                           return;
                       timeOut.cancel();
                       done(response);
                   }));
}

} // namespace device
