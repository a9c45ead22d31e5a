/*
 * Maps the server's lasting state onto SQLite tables. A player is stored whole as a JSON record;
 * links and logins point to its id, and answers point to the login, so deletions cascade along
 * that chain. The methods begin no transaction themselves, so writes that belong together must be
 * wrapped in `transaction` by the caller.
 */
#include "localserver/storage/Store.h"

#include "net/Crypto.h"

namespace localserver {
namespace {

// A span of sequence numbers, not a count of rows.
constexpr std::int64_t answersKept = 256;
constexpr std::int64_t linesKept = 2000;

// Runs at every opening, so each statement must accept tables that already exist. `AUTOINCREMENT`
// keeps a removed player's id from being given out again.
constexpr const char* schema = R"(
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY AUTOINCREMENT, record TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS links (
        key TEXT PRIMARY KEY, player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS logins (
        id INTEGER PRIMARY KEY, player INTEGER NOT NULL UNIQUE REFERENCES players ON DELETE CASCADE,
        signature TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS answers (
        player INTEGER NOT NULL REFERENCES logins (player) ON DELETE CASCADE, sequence INTEGER NOT NULL,
        answer TEXT NOT NULL, PRIMARY KEY (player, sequence));
    CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS claims (key TEXT PRIMARY KEY) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS journal (id INTEGER PRIMARY KEY, kind INTEGER NOT NULL, line TEXT NOT NULL);
    COMMIT;
)";

std::optional<Player> playerOf(const std::optional<std::string>& record) {
    return record ? std::optional(fromRecord(*record)) : std::nullopt;
}

} // namespace

Store::Store(const std::string& path) : database_(path, schema) {}

void Store::save(Player& player) {
    // The record contains the id, which only the insert can supply. An empty record therefore
    // holds the place until the update below.
    if (player.id == 0)
        player.id =
            std::stoll(database_.run("INSERT INTO players (record) VALUES ('{}') RETURNING id").at(0));
    database_.run("UPDATE players SET record = ? WHERE id = ?", {toRecord(player), player.id});
}

void Store::remove(const Player& player) {
    database_.run("DELETE FROM players WHERE id = ?", {player.id});
}

std::vector<Player> Store::everyone() {
    std::vector<Player> players;
    for (const auto& record : database_.run("SELECT record FROM players ORDER BY id"))
        players.push_back(fromRecord(record));
    return players;
}

void Store::link(std::string_view key, const Player& player) {
    // A key that is already linked moves to this player, who must have been saved: the foreign key
    // rejects an unknown id.
    database_.run("INSERT OR REPLACE INTO links VALUES (?, ?)", {key, player.id});
}

std::optional<Player> Store::linkedTo(std::string_view key) {
    return playerOf(
        database_.first("SELECT record FROM links JOIN players ON id = player WHERE key = ?", {key}));
}

std::string Store::logIn(const Player& player) {
    auto signature = net::randomToken();
    // Deleting the old row also deletes its answers, so the new login can reuse their sequence
    // numbers. The plain signature exists only in the value returned.
    database_.run("DELETE FROM logins WHERE player = ?", {player.id});
    database_.run("INSERT INTO logins (player, signature) VALUES (?, ?)", {player.id, net::sha1(signature)});
    return signature;
}

std::optional<Player> Store::loggedIn(std::int64_t id, std::string_view signature) {
    return playerOf(database_.first(
        "SELECT record FROM logins JOIN players ON players.id = player WHERE player = ? AND signature = ?",
        {id, net::sha1(signature)}));
}

std::optional<Player> Store::lastLoggedIn() {
    // A new login gets an id above all those present, so the highest id is the latest login.
    return playerOf(database_.first(
        "SELECT record FROM logins JOIN players ON players.id = player ORDER BY logins.id DESC LIMIT 1"));
}

void Store::keepAnswer(const Player& player, std::int64_t sequence, std::string_view answer) {
    // A second answer for the same number violates the primary key and throws, so `keptAnswer` has
    // to be asked first.
    database_.run("INSERT INTO answers VALUES (?, ?, ?)", {player.id, sequence, answer});
    // After answer 300, those below 44 go.
    database_.run("DELETE FROM answers WHERE player = ? AND sequence < ?",
                  {player.id, sequence - answersKept});
}

std::optional<std::string> Store::keptAnswer(const Player& player, std::int64_t sequence) {
    return database_.first("SELECT answer FROM answers WHERE player = ? AND sequence = ?",
                           {player.id, sequence});
}

bool Store::isOutdated(const Player& player, std::int64_t sequence) {
    // Mirrors the deletion in `keepAnswer`: once 300 is stored, 43 is outdated and 44 is not.
    return !database_
                .run("SELECT 1 FROM answers WHERE player = ? AND sequence > ? LIMIT 1",
                     {player.id, sequence + answersKept})
                .empty();
}

std::string Store::issueToken() {
    auto token = net::randomToken(24);
    database_.run("INSERT INTO tokens VALUES (?)", {net::sha1(token)});
    return token;
}

bool Store::knowsToken(std::string_view token) {
    return !database_.run("SELECT 1 FROM tokens WHERE digest = ?", {net::sha1(token)}).empty();
}

bool Store::claim(std::string_view key) {
    // The insert returns a row only if the key was new; an ignored one returns none. Test and mark
    // are thus one statement, with no gap between them.
    return !database_.run("INSERT OR IGNORE INTO claims VALUES (?) RETURNING 1", {key}).empty();
}

void Store::note(Journal journal, std::string_view line) {
    database_.run("INSERT INTO journal (kind, line) VALUES (?, ?)",
                  {static_cast<std::int64_t>(journal), line});
    // Ids run across both journals, so they share this limit. After id 2500, rows up to 500 go and
    // 2000 ids remain.
    database_.run("DELETE FROM journal WHERE id <= last_insert_rowid() - ?", {linesKept});
}

std::vector<std::string> Store::lines(Journal journal) {
    return database_.run("SELECT line FROM journal WHERE kind = ? ORDER BY id",
                         {static_cast<std::int64_t>(journal)});
}

} // namespace localserver
