#pragma once

#include "localserver/rules/SpinKind.h"
#include "net/Query.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {

struct Backend;
class HttpHost;

struct Options {
    /// Holds the database and the keys; made when it is missing.
    std::string dataDir;
    /// 0 picks a free one.
    int port = 0;
    /// Replays the same spins and rounds. It never touches a token or a signature.
    std::optional<std::uint64_t> seed;
    /// Gives the seconds since 1970, on any thread. Empty is the system's clock.
    std::function<std::int64_t()> clock;
};

/// A player as the server has booked them.
struct Account {
    double chips = 0;
    double coins = 0;
    int level = 1;
    double xp = 0;
    std::string name;
    std::string avatar;
    bool music = true;
    bool sounds = true;
    bool notifications = true;
    bool convertsCoins = false;
    int freeSpins = 0;
    int gifts = 0;
    /// The friends on the buddies' reels, in slot order.
    std::vector<std::string> buddies;

    bool operator==(const Account&) const = default;
};

struct GraphPost {
    /// Such as "me/feed" or "me/apprequests".
    std::string path;
    /// Without the access token.
    net::Query fields;
};

/// The game's back end on 127.0.0.1: game host, resources and Graph host. It answers on its own threads
/// from construction to destruction, both of which take milliseconds. Any thread may call any member.
class Server {
public:
    /// Throws when the port, the data folder or the server's data files can't be had.
    explicit Server(const Options& options);
    ~Server();

    /// "http://127.0.0.1:PORT". The Graph host is this followed by "/graph".
    std::string url() const;

    // What follows serves tests and the driver; none of it can be reached over the wire. "The player" is
    // the one who logged in last or, before any login, the next new one.

    Account account() const;
    void setChips(double chips);
    void setCoins(double coins);
    /// Also puts the XP at the start of that level.
    void setLevel(int level);
    void setXp(double xp);
    /// The XP at which the player's level ends.
    double levelEnd() const;
    void setBonusTimeLeft(int seconds);
    void addGifts(int count);
    /// Puts a friend on each symbol of the buddies' room, if the player is Facebook's.
    void chooseBuddies();

    /// Each queued outcome serves one coming spin (paid or free), bonus play or gamble round, in order.
    /// A spin's stops are searched on the real strips, for the lines that it plays.
    void queueSpin(SpinKind kind);
    /// "Green", "Violet", "Indigo", "Blue", "Orange", "Yellow" or "Red"; throws on another.
    void queueBonus(std::string_view colour);
    void queueGamble(bool wins);

    /// Replaces one member of the bootup answer. `value` is JSON, or else taken as a text.
    void overrideBootup(const std::string& member, std::string_view value);
    /// How many of the Facebook player's friends play.
    void setFriendCount(int count);
    void setPicturesAvailable(bool available);
    /// A link from a friend's story, which rewards each player once.
    std::string feedRewardLink() const;

    /// The messages that games have logged, and what they have posted, oldest first.
    std::vector<std::string> errorLog() const;
    std::vector<GraphPost> graphPosts() const;

private:
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<HttpHost> host_;
};

} // namespace localserver
