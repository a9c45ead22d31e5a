#pragma once

#include "localserver/portraits/Album.h"
#include "localserver/rules/Catalogue.h"
#include "localserver/rules/Dice.h"
#include "localserver/rules/People.h"
#include "localserver/rules/SpinKind.h"
#include "localserver/storage/Store.h"

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

namespace localserver {

struct Options;

/// Outcomes that a test has fixed, oldest first.
struct FixedOutcomes {
    std::deque<SpinKind> spins;
    std::deque<Colour> colours;
    std::deque<bool> gambleWins;
};

template <class T>
std::optional<T> takeNext(std::deque<T>& queue) {
    if (queue.empty())
        return std::nullopt;
    const T next = queue.front();
    queue.pop_front();
    return next;
}

/// The state that all requests share. What stands below the mutex needs it.
struct Backend {
    explicit Backend(const Options& options);

    /// Runs `work` alone and as one transaction.
    template <class Work>
    auto transaction(Work work) {
        const std::scoped_lock lock(mutex);
        return store.transaction(work);
    }

    /// Not yet saved.
    Player newPlayer();
    /// Days since 1970.
    std::int64_t today() const;

    /// Seconds since 1970.
    const std::function<std::int64_t()> now;
    const Catalogue catalogue;
    const std::string dataDir;
    /// Shared with the stores, which sign their receipts with it.
    const std::string storeKey;
    const std::string feedKey;
    std::atomic<int> friendCount = usualFriendCount;
    std::atomic<bool> picturesAvailable = true;
    Album album;

    std::mutex mutex;
    Store store;
    Dice dice;
    FixedOutcomes fixed;
    /// What the next new player starts as.
    Player newcomer;
    std::map<std::string, std::string> bootupOverrides;
};

} // namespace localserver
