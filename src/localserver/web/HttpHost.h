#pragma once

#include "net/Http.h"
#include "net/Query.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace localserver {

struct WebRequest {
    net::Method method = net::Method::Get;
    /// "http://" and the Host header: how the caller reaches this server.
    std::string origin;
    /// Percent-decoded.
    std::string path;
    /// Those of the address, then those of a form body.
    net::Query fields;
    std::string body;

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
/// throws is answered with status 500.
class HttpHost {
public:
    using Handler = std::function<WebAnswer(const WebRequest&)>;

    /// Port 0 picks a free one. Throws when the port is taken.
    HttpHost(int port, const Handler& handler);
    ~HttpHost();

    std::string url() const;

private:
    std::unique_ptr<httplib::Server> server_;
    int socket_ = -1;
    int port_ = 0;
    std::jthread listener_;
};

} // namespace localserver
