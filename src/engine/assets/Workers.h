#pragma once

#include "engine/Scope.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A few threads, started as work comes in. At the end, tasks that have not begun are dropped.
class Workers {
public:
    /// The task must not throw.
    void run(Callback task);
    void awaitIdle();

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any queued_, finished_;
    std::deque<Callback> tasks_;
    std::size_t unfinished_ = 0;
    std::vector<std::jthread> threads_;
};

} // namespace engine
