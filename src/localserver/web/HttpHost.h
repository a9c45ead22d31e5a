#pragma once

#include "net/Http.h"
#include "net/Query.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace localserver {

class Reception;
class Router;

struct WebRequest {
    net::Method method = net::Method::Get;
    /// "http://" and the Host header: how the caller reaches this server.
    std::string origin;
    /// Percent-decoded.
    std::string path;
    /// Those of the address, then those of a form body.
    net::Query fields;
    /// The request's own bytes, there for as long as the handler runs.
    std::string_view body;

    /// Empty when it is not there.
    std::string field(std::string_view name) const { return net::valueOf(fields, name).value_or(""); }
};

struct WebAnswer {
    std::string body;
    std::string contentType = "application/json";
    int status = 200;
};

/// {"error": {"message": ...}}
WebAnswer failure(int status, std::string_view message);

/// Serves HTTP on 127.0.0.1 for as long as it lives. The handler runs on several threads at once; what it
/// throws is answered with status 500. Each request has a few seconds to arrive whole, and arrives
/// without holding any of those threads.
class HttpHost {
public:
    using Handler = std::function<WebAnswer(const WebRequest&)>;

    /// Port 0 picks a free one. Throws when the port is taken.
    HttpHost(int port, const Handler& handler);
    ~HttpHost();

    std::string url() const;

private:
    struct Arrived {
        int socket;
        std::string request;
    };

    void work(const std::stop_token& stop);

    std::unique_ptr<Router> router_;
    int listener_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable_any queued_;
    std::deque<Arrived> queue_;
    std::vector<std::jthread> workers_;
    std::unique_ptr<Reception> reception_;
};

} // namespace localserver
