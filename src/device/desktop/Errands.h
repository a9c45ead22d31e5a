#pragma once

#include <chrono>
#include <future>
#include <utility>

namespace device {

/// Runs slow calls off the frame thread, one after another. Destroying it waits for them.
class Errands {
public:
    template <class Job>
    void post(Job job) {
        last_ = std::async(std::launch::async, [before = std::move(last_), job = std::move(job)]() mutable {
            if (before.valid())
                before.get();
            job();
        });
    }

    /// False when some are still running after that long.
    bool finishWithin(std::chrono::seconds limit) const {
        return !last_.valid() || last_.wait_for(limit) == std::future_status::ready;
    }

private:
    std::future<void> last_;
};

} // namespace device
