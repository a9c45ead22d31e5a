#include "localserver/Backend.h"

#include "localserver/Server.h"
#include "net/Crypto.h"

#include <ctime>
#include <filesystem>
#include <utility>

namespace localserver {
namespace {

std::string madeFolder(const std::string& path) {
    std::filesystem::create_directories(path);
    return path;
}

Player beginner(const Catalogue& catalogue) {
    return {.chips = catalogue.economy.startingChips};
}

std::int64_t systemTime() {
    return std::time(nullptr);
}

} // namespace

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
    Player player = std::exchange(newcomer, beginner(catalogue));
    player.created = now();
    return player;
}

std::int64_t Backend::today() const {
    constexpr int secondsADay = 24 * 60 * 60;
    return now() / secondsADay;
}

} // namespace localserver
