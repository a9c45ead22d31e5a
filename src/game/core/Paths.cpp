/*
 * Joins folder, profile and file names into asset paths without checking them; `isPlainName` is
 * the separate test for names that come from the server.
 */
#include "game/core/Paths.h"

#include "game/layout/Metric.h"

#include <fmt/core.h>

#include <algorithm>

namespace game {

std::string artPath(std::string_view folder, std::string_view file) {
    return fmt::format("{}/{}{}{}", folder, nameOf(builtProfile), file.empty() ? "" : "/", file);
}

std::string embeddedPath(std::string_view file) {
    return "Embedded/" + std::string(file);
}

bool isPlainName(std::string_view name) {
    const auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    };
    // No slash passes, and the ban on a leading dot also rules out "..".
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, plain);
}

} // namespace game
