#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace localserver {

/// One SQLite connection, for one thread at a time. Each statement is prepared once, and values are only
/// ever bound. Failures throw `std::runtime_error`.
class Database {
public:
    using Values = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    /// What is committed survives the program's being killed, without waiting for the disk.
    Database(const std::string& path, const char* schema);

    /// The first column of every row that the statement gives, as text.
    std::vector<std::string> run(std::string_view sql, Values values = {});
    std::optional<std::string> first(std::string_view sql, Values values = {});

    /// Keeps all that `work` writes or, when it throws, none of it.
    template <class Work>
    auto transaction(Work work) {
        run("BEGIN IMMEDIATE");
        try {
            auto result = work();
            run("COMMIT");
            return result;
        } catch (...) {
            rollBack();
            throw;
        }
    }

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepared(std::string_view sql);
    void check(int status) const;
    void rollBack();

    std::unique_ptr<sqlite3, Close> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Close>, std::less<>> statements_;
};

} // namespace localserver
