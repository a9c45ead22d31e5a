/*
 * Sets up what the local server works with: clock, catalogue, keys, store, dice and a prepared
 * beginner.
 */
#include "localserver/Backend.h"

#include "localserver/Server.h"
#include "localserver/storage/Folders.h"
#include "net/Crypto.h"

#include <ctime>
#include <utility>

namespace localserver {
namespace {

Player beginner(const Catalogue& catalogue) {
    return {.chips = catalogue.economy.startingChips};
}

std::int64_t systemTime() {
    return std::time(nullptr);
}

} // namespace

// Members are initialised in the order of their declaration, so `dataDir` must be declared before
// the keys and the store, and `catalogue` before `newcomer`.
Backend::Backend(const Options& options)
    : now(options.clock ? options.clock : systemTime),
      catalogue(loadCatalogue()),
      dataDir(madeFolder(options.dataDir)),
      storeKey(net::storedToken(dataDir + "/store.key")),
      feedKey(net::storedToken(dataDir + "/feed.key")),
      store(dataDir + "/server.db"),
      dice(options.seed ? *options.seed : std::random_device()()),
      newcomer(beginner(catalogue)) {}

Player Backend::newPlayer() {
    // Hands out the prepared player and puts a fresh beginner in its place, so changes made to
    // `newcomer` reach one player only.
    Player player = std::exchange(newcomer, beginner(catalogue));
    player.created = now();
    return player;
}

std::int64_t Backend::today() const {
    constexpr int secondsADay = 24 * 60 * 60;
    // Whole days by the clock's count: second 86'399 is still day 0, and 86'400 begins day 1.
    return now() / secondsADay;
}

} // namespace localserver
