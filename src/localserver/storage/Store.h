#pragma once

#include "localserver/storage/Database.h"
#include "localserver/storage/Player.h"

namespace localserver {

enum class Journal { Errors, Posts };

/// Everything that outlives the server. Signatures and tokens are kept as digests only.
class Store {
public:
    explicit Store(const std::string& path);

    template <class Work>
    auto transaction(Work work) {
        return database_.transaction(work);
    }

    /// Gives a new player their id.
    void save(Player& player);
    void remove(const Player& player);
    std::vector<Player> everyone();

    /// A key leads to one player: a device's guest, a Facebook id, a device's last Facebook player.
    void link(std::string_view key, const Player& player);
    std::optional<Player> linkedTo(std::string_view key);

    /// Ends the player's former login, and gives the new one's signature.
    std::string logIn(const Player& player);
    std::optional<Player> loggedIn(std::int64_t id, std::string_view signature);
    std::optional<Player> lastLoggedIn();

    /// The answers of a login's latest requests, by their sequence numbers.
    void keepAnswer(const Player& player, std::int64_t sequence, std::string_view answer);
    std::optional<std::string> keptAnswer(const Player& player, std::int64_t sequence);
    /// So far back that its answer, if it had one, is no longer kept.
    bool isOutdated(const Player& player, std::int64_t sequence);

    std::string issueToken();
    bool knowsToken(std::string_view token);

    /// True the first time only: for receipts and rewards.
    bool claim(std::string_view key);

    /// A journal keeps its latest lines.
    void note(Journal journal, std::string_view line);
    std::vector<std::string> lines(Journal journal);

private:
    Database database_;
};

} // namespace localserver
