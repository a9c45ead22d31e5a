#pragma once

#include <functional>
#include <string>

namespace net {

enum class Method { Get, Post };

struct HttpRequest {
    Method method = Method::Get;
    std::string url;
    std::string body;
    std::string contentType;
};

struct HttpResponse {
    /// 0 when no answer came: no route, a refused certificate, a broken connection.
    int status = 0;
    std::string body;

    bool ok() const { return status >= 200 && status < 300; }
};

/// Carries requests without ever blocking its caller. Callers keep their own time-outs on the frame
/// clock and ignore an answer that they no longer want.
class HttpTransport {
public:
    using Done = std::function<void(const HttpResponse&)>;

    virtual ~HttpTransport() = default;

    /// `done` runs inside a later `poll`, never inside this call.
    virtual void send(HttpRequest request, Done done) = 0;
    /// Delivers the answers that are in. Called once a frame.
    virtual void poll() = 0;
    /// Requests sent and not yet delivered.
    virtual int pending() const = 0;
    /// Waits in real time, without delivering, until the answer of every pending request is in; false when
    /// `seconds` pass first. For runs without a window, where each answer must arrive on the same frame
    /// every time.
    virtual bool awaitAll([[maybe_unused]] double seconds) { return true; }
};

} // namespace net
