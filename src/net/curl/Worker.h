#pragma once

#include "net/curl/Transfer.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>

namespace net::curl {

/// The thread on which all transfers run side by side. Even libcurl's non-blocking calls stall for several
/// frames when they load the trusted certificates. Every request gets exactly one answer.
class Worker {
public:
    using Id = std::uint64_t;
    using Answers = std::map<Id, HttpResponse>;

    /// Throws when libcurl can't start.
    explicit Worker(HttpLimits limits);
    ~Worker();

    void start(Id id, HttpRequest request);
    /// Blocks until `count` answers are there to take, or `seconds` have passed.
    void awaitAnswers(std::size_t count, double seconds);
    Answers takeAnswers();

private:
    using Requests = std::map<Id, HttpRequest>;
    using Transfers = std::map<Id, Transfer>;

    void run(const std::stop_token& stop);
    void startQueued(Transfers& transfers);
    void finishEnded(Transfers& transfers);
    void answer(Id id, HttpResponse response);

    const HttpLimits limits_;
    const Owned<CURLM, curl_multi_cleanup> multi_;

    std::mutex mutex_;
    std::condition_variable answered_;
    Requests queued_;
    Answers answers_;

    /// Last, so that it is joined before anything that it uses goes.
    std::jthread thread_;
};

} // namespace net::curl
