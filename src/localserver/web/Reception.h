#pragma once

#include "localserver/web/RequestFrame.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <thread>

namespace localserver {

struct ReceptionLimits {
    /// For the whole of a request, head and body, from the moment its connection is taken.
    std::chrono::milliseconds deadline{3000};
    std::size_t headBytes = 16 << 10;
    std::size_t bodyBytes = 1 << 20;
    /// Connections that are arriving or being answered. One more is answered 503 at once.
    int connections = 256;
};

/// Takes the connections of a listening socket and gathers each one's request on a thread of its own, so
/// that however slowly a client sends, it holds no worker. A request that is whole goes to `Arrived`. One
/// that is not whole by the deadline is answered 408, one that is too large 413 or 431, one that is no
/// HTTP 400, and each of these is closed a moment later.
class Reception {
public:
    /// Runs on the reception's thread. The socket blocks again, and is the callee's until it gives it back
    /// to `close`.
    using Arrived = std::function<void(int socket, std::string request)>;

    /// The listener must be listening already; it stays open, and stays the caller's.
    Reception(int listener, const ReceptionLimits& limits, Arrived arrived);
    /// Closes what is still arriving. Sockets that have arrived are still to be closed.
    ~Reception();

    /// Any thread may call it.
    void close(int socket);

private:
    using Clock = std::chrono::steady_clock;

    struct Arrival {
        std::string bytes;
        RequestFrame frame;
        Clock::time_point deadline;
        bool continued = false;
        /// Answered already: what still comes is read and dropped until the client closes, so that closing
        /// first does not reset the connection under the answer.
        bool draining = false;
    };

    void run(const std::stop_token& stop);
    void acceptAll();
    void receive(int socket);
    void refuse(int socket, int status);
    int millisecondsToNextDeadline() const;
    void expire();

    const int listener_;
    const ReceptionLimits limits_;
    const Arrived arrived_;
    const int wake_;
    std::atomic<int> open_ = 0;
    /// Only the reception's thread touches it.
    std::map<int, Arrival> arriving_;
    std::jthread thread_;
};

} // namespace localserver
