/*
 * Runs SQL over one SQLite connection. `run` takes a statement from the cache through `prepared`,
 * binds the values, steps through the rows and resets it for the next use; the other queries go
 * through it too. `check` turns a bad status into an exception with the connection's latest
 * message.
 */
#include "localserver/storage/Database.h"

#include "net/PrivateFiles.h"

#include <sqlite3.h>

#include <stdexcept>

namespace localserver {

// SQLite refuses to close while statements remain. The cache is declared after the connection, so
// it is destroyed first.
void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& path, const char* schema) {
    // Its journals take its mode.
    net::makePrivateFile(path);
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(path.c_str(), &connection);
    // Owned before the check, because SQLite can hand out a connection even when opening fails,
    // and the message is read from it.
    connection_.reset(connection);
    check(status);
    sqlite3_busy_timeout(connection, 2000);
    run("PRAGMA synchronous = NORMAL");
    run("PRAGMA journal_mode = WAL");
    // SQLite leaves foreign keys off unless a connection asks, and the schema's cascades depend on
    // them.
    run("PRAGMA foreign_keys = ON");
    check(sqlite3_exec(connection, schema, nullptr, nullptr, nullptr));
}

std::vector<std::string> Database::run(std::string_view sql, Values values) {
    sqlite3_stmt* statement = prepared(sql);
    int place = 0;
    for (const auto& value : values) {
        // An empty view may hold a null pointer, which SQLite would bind as NULL. The text is
        // copied because bindings outlast this call.
        if (const auto* text = std::get_if<std::string_view>(&value))
            check(sqlite3_bind_text64(statement, ++place, text->empty() ? "" : text->data(), text->size(),
                                      SQLITE_TRANSIENT, SQLITE_UTF8));
        else
            check(sqlite3_bind_int64(statement, ++place, std::get<std::int64_t>(value)));
    }
    std::vector<std::string> column;
    while (sqlite3_step(statement) == SQLITE_ROW)
        if (const auto* text = sqlite3_column_text(statement, 0))
            column.emplace_back(text, text + sqlite3_column_bytes(statement, 0));
    // Resetting reports what the last step met.
    check(sqlite3_reset(statement));
    return column;
}

std::optional<std::string> Database::first(std::string_view sql, Values values) {
    auto column = run(sql, values);
    return column.empty() ? std::nullopt : std::optional(std::move(column.front()));
}

sqlite3_stmt* Database::prepared(std::string_view sql) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement,
                                 nullptr));
        // The map's key is its own copy of the SQL, so the caller's text need not last.
        found = statements_.emplace(sql, statement).first;
    }
    return found->second.get();
}

void Database::check(int status) const {
    if (status != SQLITE_OK)
        throw std::runtime_error(std::string("the server's database: ") + sqlite3_errmsg(connection_.get()));
}

void Database::rollBack() {
    // After some errors, a full disk among them, SQLite has already done it.
    if (!sqlite3_get_autocommit(connection_.get()))
        run("ROLLBACK");
}

} // namespace localserver
