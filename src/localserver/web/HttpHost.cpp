#include "localserver/web/HttpHost.h"

#include "net/Field.h"

#include <httplib.h>

namespace localserver {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr std::size_t largestBody = 1 << 20;

WebRequest translate(const httplib::Request& request) {
    return {.method = request.method == "POST" ? net::Method::Post : net::Method::Get,
            .origin = "http://" + request.get_header_value("Host"),
            .path = request.path,
            .fields = {request.params.begin(), request.params.end()},
            .body = request.body};
}

WebAnswer answerSafely(const HttpHost::Handler& handler, const httplib::Request& request) {
    try {
        return handler(translate(request));
    } catch (const std::exception& error) {
        return failure(500, error.what());
    }
}

} // namespace

WebAnswer failure(int status, std::string_view message) {
    return {.body = R"({"error":{"message":)" + net::jsonQuoted(message) + "}}", .status = status};
}

HttpHost::HttpHost(int port, const Handler& handler) : server_(std::make_unique<httplib::Server>()) {
    const auto serve = [handler](const httplib::Request& request, httplib::Response& response) {
        const WebAnswer answer = answerSafely(handler, request);
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType);
    };
    server_->Get(".*", serve).Post(".*", serve);
    server_->set_tcp_nodelay(true).set_payload_max_length(largestBody);
    // A connection kept alive would hold a worker, and hold up the stop; a new one costs next to nothing
    // here.
    server_->set_keep_alive_max_count(1);
    // In place of the library's SO_REUSEPORT, which lets a second server share the port unnoticed.
    server_->set_socket_options([this](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        socket_ = socket;
    });

    port_ = port == 0                               ? server_->bind_to_any_port(loopback)
            : server_->bind_to_port(loopback, port) ? port
                                                    : -1;
    // The library's backlog of five would drop a burst of picture requests, each for a whole second.
    if (port_ < 0 || listen(socket_, SOMAXCONN) != 0)
        throw std::runtime_error("can't listen on port " + std::to_string(port));

    listener_ = std::jthread([this] { server_->listen_after_bind(); });
    // A stop that came before the listener runs would be lost.
    while (!server_->is_running())
        std::this_thread::yield();
}

HttpHost::~HttpHost() {
    server_->stop();
}

std::string HttpHost::url() const {
    return std::string("http://") + loopback + ":" + std::to_string(port_);
}

} // namespace localserver
