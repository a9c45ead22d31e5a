#pragma once

#include "net/Http.h"
#include "net/HttpLimits.h"

#include <cstdint>
#include <map>
#include <memory>

namespace net {

namespace curl {
class Worker;
}

/// HTTP and HTTPS with certificates checked, and no other scheme, after a redirect neither. All the work
/// (names, TLS, reading) happens on a thread of its own, so a call here costs a
/// lock at most. Use it from one thread. Destroying it abandons what is pending without a callback.
class CurlTransport : public HttpTransport {
public:
    CurlTransport();
    explicit CurlTransport(HttpLimits limits);
    ~CurlTransport() override;

    void send(HttpRequest request, Done done) override;
    /// Delivers in the order of sending. What a callback sends is answered at a later poll. What a callback
    /// throws is passed on, and the answers behind it wait for the next poll.
    void poll() override;
    int pending() const override;
    /// The poll after this delivers only what was in by now, however fast a later request is answered.
    bool awaitAll(double seconds) override;

private:
    std::unique_ptr<curl::Worker> worker_;
    /// Both by the number that a request gets when it is sent.
    std::map<std::uint64_t, Done> callbacks_;
    std::map<std::uint64_t, HttpResponse> answers_;
    std::uint64_t sent_ = 0;
    bool awaited_ = false;
};

} // namespace net
