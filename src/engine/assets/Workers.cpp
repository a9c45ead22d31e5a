#include "engine/assets/Workers.h"

#include <SDL.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>

namespace engine {
namespace {

/// Or a worker that the frame thread wakes would take that thread's core, in the middle of its frame.
void giveWayToFrames() {
    const sched_param noPriority{};
    sched_setscheduler(0, SCHED_BATCH, &noPriority);
    [[maybe_unused]] const int niceness = nice(10);
}

} // namespace

void Workers::run(Callback task) {
    std::unique_lock lock(mutex_);
    tasks_.push_back(std::move(task));
    ++unfinished_;
    // One core is left to the frame thread.
    const std::size_t most = std::clamp(std::thread::hardware_concurrency(), 2U, 5U) - 1;
    if (threads_.size() < std::min(unfinished_, most))
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    lock.unlock();
    queued_.notify_one();
}

void Workers::awaitIdle() {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return unfinished_ == 0; });
}

void Workers::work(const std::stop_token& stop) {
    giveWayToFrames();
    std::unique_lock lock(mutex_);
    while (queued_.wait(lock, stop, [this] { return !tasks_.empty(); }) && !stop.stop_requested()) {
        const Callback task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        task();
        lock.lock();
        --unfinished_;
        finished_.notify_all();
    }
    // SDL keeps an error text for each thread, and frees it only for threads of its own.
    SDL_TLSCleanup();
}

} // namespace engine
