/*
 * Ties the shared Backend to an HttpHost that passes each request to route, and lets the owner
 * read or steer the state that those requests use. Changes to a player go through changePlayer,
 * which works on the last login's record or, without one, on the newcomer. Queued outcomes wait in
 * the backend until a spin, bonus play or gamble takes them. What stands below the backend's mutex
 * is reached under it, while the constants and the two atomics are used without it.
 */
#include "localserver/Server.h"

#include "localserver/Backend.h"
#include "localserver/actions/Feeds.h"
#include "localserver/web/HttpHost.h"
#include "localserver/web/Routes.h"

#include <algorithm>

namespace localserver {
namespace {

// Reading, changing and saving happen in one transaction under the mutex, so no other transaction
// can save the player in between. The mutex is not recursive: `change` must not call account() or
// anything else that locks it.
template <class Change>
void changePlayer(Backend& backend, Change change) {
    backend.transaction([&] {
        auto player = backend.store.lastLoggedIn();
        // The newcomer lives in memory, so changing it leaves nothing to save.
        change(player ? *player : backend.newcomer);
        if (player)
            backend.store.save(*player);
        return true;
    });
}

} // namespace

// The handler keeps a bare pointer to the backend. That holds because backend_ is declared before
// host_: it is built first and destroyed last, after the host has gone.
Server::Server(const Options& options)
    : backend_(std::make_unique<Backend>(options)),
      host_(std::make_unique<HttpHost>(options.port, [backend = backend_.get()](const WebRequest& request) {
          return route(*backend, request);
      })) {}

// Defined here, where Backend and HttpHost are complete types, as the unique_ptrs need to delete
// them.
Server::~Server() = default;

std::string Server::url() const {
    return host_->url();
}

Account Server::account() const {
    const std::scoped_lock lock(backend_->mutex);
    const Player player = backend_->store.lastLoggedIn().value_or(backend_->newcomer);
    Account account{.chips = player.chips,
                    .coins = player.coins,
                    .level = player.level,
                    .xp = player.xp,
                    .name = player.name,
                    .avatar = player.avatar,
                    .music = player.preferences.at("bg_music") == 1,
                    .sounds = player.preferences.at("game_sound") == 1,
                    .notifications = player.preferences.at("send_local_notification") == 1,
                    .convertsCoins = player.convertsCoins,
                    .freeSpins = player.freeSpins.left,
                    .gifts = static_cast<int>(player.gifts.size())};
    for (const auto& buddy : player.buddies)
        account.buddies.push_back(buddy.friendId);
    return account;
}

void Server::setChips(double chips) {
    changePlayer(*backend_, [&](Player& player) { player.chips = chips; });
}

void Server::setCoins(double coins) {
    changePlayer(*backend_, [&](Player& player) { player.coins = coins; });
}

void Server::setLevel(int level) {
    changePlayer(*backend_, [&](Player& player) {
        player.level = level;
        player.xp = backend_->catalogue.level(level).start;
    });
}

void Server::setXp(double xp) {
    changePlayer(*backend_, [&](Player& player) { player.xp = xp; });
}

double Server::levelEnd() const {
    return backend_->catalogue.level(account().level).end;
}

// Stored as a moment, not as a countdown: at 1000, 60 seconds give 1060.
void Server::setBonusTimeLeft(int seconds) {
    changePlayer(*backend_, [&](Player& player) { player.bonusReadyAt = backend_->now() + seconds; });
}

void Server::addGifts(int count) {
    changePlayer(*backend_, [&](Player& player) { player.receiveGifts(count); });
}

void Server::chooseBuddies() {
    const Room& room = *std::ranges::find(backend_->catalogue.rooms, buddiesRoom, &Room::name);
    changePlayer(*backend_, [&](Player& player) {
        if (player.facebookId.empty())
            return;
        player.buddies.clear();
        // The first symbol gets friend 0, the next friend 1, and so on, so that every symbol has
        // one friend, as updateBuddies also demands.
        for (int number = 0; const Symbol& symbol : room.symbols)
            player.buddies.push_back({symbol.name, playingFriend(number++).id});
    });
}

void Server::queueSpin(SpinKind kind) {
    const std::scoped_lock lock(backend_->mutex);
    backend_->fixed.spins.push_back(kind);
}

void Server::queueBonus(std::string_view colour) {
    const std::scoped_lock lock(backend_->mutex);
    backend_->fixed.colours.push_back(colourNamed(colour));
}

void Server::queueGamble(bool wins) {
    const std::scoped_lock lock(backend_->mutex);
    backend_->fixed.gambleWins.push_back(wins);
}

void Server::overrideBootup(const std::string& member, std::string_view value) {
    const std::scoped_lock lock(backend_->mutex);
    backend_->bootupOverrides[member] = value;
}

void Server::setFriendCount(int count) {
    backend_->friendCount = count;
}

void Server::setPicturesAvailable(bool available) {
    backend_->picturesAvailable = available;
}

std::string Server::feedRewardLink() const {
    return storyLink(*backend_, playingFriend(0).id);
}

std::vector<std::string> Server::errorLog() const {
    const std::scoped_lock lock(backend_->mutex);
    return backend_->store.lines(Journal::Errors);
}

std::vector<GraphPost> Server::graphPosts() const {
    const std::scoped_lock lock(backend_->mutex);
    std::vector<GraphPost> posts;
    for (const auto& line : backend_->store.lines(Journal::Posts)) {
        // A line such as "me/feed?message=hi" splits into the path "me/feed" and the field
        // "message".
        const auto mark = line.rfind('?');
        posts.push_back({line.substr(0, mark), net::decodeQuery(line.substr(mark + 1))});
    }
    return posts;
}

} // namespace localserver
