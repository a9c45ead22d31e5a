#include "localserver/web/Reception.h"

#include "localserver/web/HttpHost.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <stdexcept>
#include <vector>

namespace localserver {
namespace {

/// How long an answer may wait for a client that does not read it.
constexpr timeval sendTimeout{.tv_sec = 5, .tv_usec = 0};

struct Refusal {
    int status;
    const char* reason;
    const char* message;
};

constexpr Refusal refusals[] = {
    {400, "Bad Request", "this is no HTTP request"},
    {408, "Request Timeout", "this request came too slowly"},
    {413, "Payload Too Large", "this request is too large"},
    {431, "Request Header Fields Too Large", "this request's head is too large"},
    {503, "Service Unavailable", "this server is too busy"},
};

/// How long a refused client has to stop sending.
constexpr std::chrono::seconds lingering{1};

void sendWhatFits(int socket, std::string_view bytes) {
    [[maybe_unused]] const auto sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

void answer(int socket, int status) {
    const Refusal& refusal = *std::ranges::find(refusals, status, &Refusal::status);
    const WebAnswer answer = failure(status, refusal.message);
    sendWhatFits(socket, "HTTP/1.1 " + std::to_string(status) + " " + refusal.reason +
                             "\r\nContent-Type: " + answer.contentType +
                             "\r\nContent-Length: " + std::to_string(answer.body.size()) +
                             "\r\nConnection: close\r\n\r\n" + answer.body);
    shutdown(socket, SHUT_WR);
}

int statusOf(RequestFrame::State state) {
    switch (state) {
    case RequestFrame::State::HeadTooLarge:
        return 431;
    case RequestFrame::State::BodyTooLarge:
        return 413;
    default:
        return 400;
    }
}

/// What the client was told to send need not be asked for again.
void dropExpectation(std::string& bytes, std::size_t bodyStart) {
    for (std::size_t at = bytes.find("\r\n"); at + 2 < bodyStart;) {
        const std::size_t end = bytes.find("\r\n", at + 2);
        std::string name = bytes.substr(at + 2, std::min(bytes.find(':', at + 2), end) - at - 2);
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name == "expect") {
            bytes.erase(at, end - at);
            return;
        }
        at = end;
    }
}

} // namespace

Reception::Reception(int listener, const ReceptionLimits& limits, Arrived arrived)
    : listener_(listener), limits_(limits), arrived_(std::move(arrived)), wake_(eventfd(0, EFD_CLOEXEC)) {
    if (wake_ < 0 || fcntl(listener_, F_SETFL, fcntl(listener_, F_GETFL) | O_NONBLOCK) != 0)
        throw std::runtime_error("can't wait for connections");
    thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

Reception::~Reception() {
    thread_.request_stop();
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(wake_, &one, sizeof one);
    thread_.join();
    for (const auto& [socket, arrival] : arriving_)
        ::close(socket);
    ::close(wake_);
}

void Reception::close(int socket) {
    ::close(socket);
    --open_;
}

void Reception::run(const std::stop_token& stop) {
    std::vector<pollfd> watched;
    while (!stop.stop_requested()) {
        watched = {{.fd = listener_, .events = POLLIN}, {.fd = wake_, .events = POLLIN}};
        for (const auto& [socket, arrival] : arriving_)
            watched.push_back({.fd = socket, .events = POLLIN});
        if (poll(watched.data(), watched.size(), millisecondsToNextDeadline()) < 0 && errno != EINTR)
            throw std::runtime_error("can't wait for connections");
        if (watched[0].revents != 0)
            acceptAll();
        for (auto watch = watched.begin() + 2; watch != watched.end(); ++watch) {
            if (watch->revents != 0)
                receive(watch->fd);
        }
        expire();
    }
}

void Reception::acceptAll() {
    // Bounded by the backlog, which the listener's owner has chosen.
    for (;;) {
        const int socket = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0)
            return;
        if (open_ >= limits_.connections) {
            answer(socket, 503);
            ::close(socket);
            continue;
        }
        ++open_;
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        arriving_.insert_or_assign(socket, Arrival{.frame = {limits_.headBytes, limits_.bodyBytes},
                                                   .deadline = Clock::now() + limits_.deadline});
    }
}

void Reception::receive(int socket) {
    Arrival& arrival = arriving_.at(socket);
    std::array<char, 16 << 10> buffer;
    const ssize_t count = recv(socket, buffer.data(), buffer.size(), 0);
    if (count < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (count <= 0) {
        arriving_.erase(socket);
        close(socket);
        return;
    }
    if (arrival.draining)
        return;
    arrival.bytes.append(buffer.data(), static_cast<std::size_t>(count));

    const auto state = arrival.frame.advance(arrival.bytes);
    if (state == RequestFrame::State::Partial) {
        if (arrival.frame.awaitsContinue() && !std::exchange(arrival.continued, true))
            sendWhatFits(socket, "HTTP/1.1 100 Continue\r\n\r\n");
        return;
    }
    if (state != RequestFrame::State::Whole)
        return refuse(socket, statusOf(state));

    std::string request = std::move(arrival.bytes);
    if (arrival.continued)
        dropExpectation(request, arrival.frame.bodyStart());
    arriving_.erase(socket);
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) & ~O_NONBLOCK);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout);
    arrived_(socket, std::move(request));
}

void Reception::refuse(int socket, int status) {
    answer(socket, status);
    Arrival& arrival = arriving_.at(socket);
    arrival.bytes = {};
    arrival.deadline = Clock::now() + lingering;
    arrival.draining = true;
}

int Reception::millisecondsToNextDeadline() const {
    if (arriving_.empty())
        return -1;
    const auto next =
        std::ranges::min_element(arriving_, {}, [](const auto& entry) { return entry.second.deadline; });
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(next->second.deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

void Reception::expire() {
    const auto now = Clock::now();
    std::vector<int> late;
    for (const auto& [socket, arrival] : arriving_) {
        if (arrival.deadline <= now)
            late.push_back(socket);
    }
    for (const int socket : late) {
        if (arriving_.at(socket).draining) {
            arriving_.erase(socket);
            close(socket);
        } else {
            refuse(socket, 408);
        }
    }
}

} // namespace localserver
