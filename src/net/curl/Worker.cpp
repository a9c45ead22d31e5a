/*
 * Runs HTTP transfers on one thread and hands their responses back by id. Callers put requests in
 * `queued_` and wake the thread; each turn of its loop starts what is queued, lets libcurl work,
 * moves ended transfers to `answers_`, and sleeps until something happens. The mutex guards only
 * those two maps. The transfers themselves belong to the thread, and go before the multi handle
 * does.
 */
#include "net/curl/Worker.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

namespace net::curl {
namespace {

/// More at once overflow a small server's queue of connections, and each that is dropped waits a second.
constexpr long connectionsPerHost = 6;
/// A new request, a socket and libcurl's own timers all end the wait sooner.
constexpr int idleMilliseconds = 60'000;

CURLM* openMulti() {
    // A static, so that libcurl's global set-up runs once however many workers there are, and its
    // result is kept for later ones.
    static const CURLcode library = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* const multi = library == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi)
        throw std::runtime_error("libcurl could not start");
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, connectionsPerHost);
    return multi;
}

} // namespace

Worker::Worker(HttpLimits limits)
    : limits_(limits), multi_(openMulti()), thread_([this](const std::stop_token& stop) { run(stop); }) {}

Worker::~Worker() {
    // The stop must be requested before the wake-up; the other way round, the loop could wake, see
    // no stop and sleep again for up to a minute. `thread_` joins when it is destroyed.
    thread_.request_stop();
    curl_multi_wakeup(multi_.get());
}

void Worker::start(Id id, HttpRequest request) {
    const std::scoped_lock lock(mutex_);
    // Ids must be distinct, since `emplace` keeps the earlier entry.
    queued_.emplace(id, std::move(request));
    // A wake-up sent while the thread isn't polling makes its next poll return at once, so the
    // request isn't left waiting.
    curl_multi_wakeup(multi_.get());
}

void Worker::awaitAnswers(std::size_t count, double seconds) {
    std::unique_lock lock(mutex_);
    // Counts all answers not yet taken, including those that came before the call. When time runs
    // out it returns just the same, so there may be fewer.
    answered_.wait_for(lock, std::chrono::duration<double>(seconds),
                       [&] { return answers_.size() >= count; });
}

Worker::Answers Worker::takeAnswers() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(answers_, {});
}

void Worker::run(const std::stop_token& stop) {
    Transfers transfers;
    while (!stop.stop_requested()) {
        startQueued(transfers);
        int running = 0;
        curl_multi_perform(multi_.get(), &running);
        finishEnded(transfers);
        curl_multi_poll(multi_.get(), nullptr, 0, idleMilliseconds, nullptr);
    }
}

void Worker::startQueued(Transfers& transfers) {
    std::unique_lock lock(mutex_);
    // Emptied in one go, so that callers of `start` don't wait for the lock while libcurl sets up
    // transfers.
    Requests requests = std::exchange(queued_, {});
    lock.unlock();

    for (auto& [id, request] : requests) {
        const auto transfer = transfers.try_emplace(id, multi_.get(), std::move(request), limits_).first;
        // libcurl will never report on a transfer that didn't start, so its answer, a default
        // response, has to be given here.
        if (!transfer->second.started()) {
            transfers.erase(transfer);
            answer(id, {});
        }
    }
}

void Worker::finishEnded(Transfers& transfers) {
    int left = 0;
    while (const CURLMsg* ended = curl_multi_info_read(multi_.get(), &left)) {
        const auto transfer = std::ranges::find(transfers, ended->easy_handle,
                                                [](const auto& entry) { return entry.second.handle(); });
        // The result is read before the erase, which removes the handle from the multi handle and
        // so makes `ended` invalid.
        answer(transfer->first, transfer->second.finish(ended->data.result));
        transfers.erase(transfer);
    }
}

void Worker::answer(Id id, HttpResponse response) {
    const std::scoped_lock lock(mutex_);
    answers_.emplace(id, std::move(response));
    answered_.notify_all();
}

} // namespace net::curl
