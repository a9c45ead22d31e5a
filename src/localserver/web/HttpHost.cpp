#include "localserver/web/HttpHost.h"

#include "localserver/web/Reception.h"
#include "net/Field.h"

#include <arpa/inet.h>
#include <httplib.h>

#include <algorithm>
#include <array>

namespace localserver {
namespace {

constexpr const char* loopback = "127.0.0.1";
/// The game's own requests take a few kilobytes.
constexpr std::size_t largestBody = 64 << 10;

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

/// A request that has arrived whole, and the connection that its answer goes back on.
class ArrivedStream final : public httplib::Stream {
public:
    ArrivedStream(int socket, std::string_view request) : socket_(socket), unread_(request) {}

    bool is_readable() const override { return !unread_.empty(); }
    bool is_writable() const override { return true; }

    ssize_t read(char* bytes, size_t size) override {
        const std::size_t count = std::min(size, unread_.size());
        std::copy_n(unread_.begin(), count, bytes);
        unread_.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        return send(socket_, bytes, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        addressOf(getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        addressOf(getsockname, ip, port);
    }
    socket_t socket() const override { return socket_; }

private:
    template <class Ask>
    void addressOf(Ask ask, std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (ask(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
            inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size())) {
            ip = text.data();
            port = ntohs(address.sin_port);
        }
    }

    int socket_;
    std::string_view unread_;
};

int listenOn(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Unlike SO_REUSEPORT, this lets no second server share the port unnoticed.
    const int on = 1;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, loopback, &address.sin_addr);
    // A backlog of a few would drop a burst of picture requests, each for a whole second.
    if (socket < 0 || setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(socket, SOMAXCONN) != 0) {
        if (socket >= 0)
            close(socket);
        throw std::runtime_error("can't listen on port " + std::to_string(port));
    }
    return socket;
}

int portOf(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

} // namespace

/// The library's reading of requests and writing of answers, for requests that have arrived whole.
class Router : public httplib::Server {
public:
    void answer(httplib::Stream& stream) {
        bool closed = false;
        process_request(stream, true, closed, nullptr);
    }
};

WebAnswer failure(int status, std::string_view message) {
    return {.body = R"({"error":{"message":)" + net::jsonQuoted(message) + "}}", .status = status};
}

HttpHost::HttpHost(int port, const Handler& handler) : router_(std::make_unique<Router>()) {
    const auto serve = [handler](const httplib::Request& request, httplib::Response& response) {
        const WebAnswer answer = answerSafely(handler, request);
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType);
    };
    router_->Get(".*", serve).Post(".*", serve);
    router_->set_payload_max_length(largestBody);

    listener_ = listenOn(port);
    port_ = portOf(listener_);
    for (unsigned i = 0; i < std::max(8U, std::thread::hardware_concurrency()); ++i)
        workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    reception_ = std::make_unique<Reception>(listener_, ReceptionLimits{.bodyBytes = largestBody},
                                             [this](int socket, std::string request) {
                                                 {
                                                     const std::scoped_lock lock(mutex_);
                                                     queue_.push_back({socket, std::move(request)});
                                                 }
                                                 queued_.notify_one();
                                             });
}

HttpHost::~HttpHost() {
    // The workers end their requests first, and give their sockets back to the reception.
    for (auto& worker : workers_)
        worker.request_stop();
    workers_.clear();
    reception_.reset();
    for (const auto& arrived : queue_)
        close(arrived.socket);
    close(listener_);
}

void HttpHost::work(const std::stop_token& stop) {
    for (;;) {
        std::unique_lock lock(mutex_);
        if (!queued_.wait(lock, stop, [this] { return !queue_.empty(); }))
            return;
        const Arrived arrived = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();

        ArrivedStream stream(arrived.socket, arrived.request);
        router_->answer(stream);
        shutdown(arrived.socket, SHUT_WR);
        reception_->close(arrived.socket);
    }
}

std::string HttpHost::url() const {
    return std::string("http://") + loopback + ":" + std::to_string(port_);
}

} // namespace localserver
