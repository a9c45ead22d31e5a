/*
 * Locates the server's files from the executable's own path and reads them whole.
 */
#include "localserver/storage/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace localserver {

std::string resourceFolder() {
    // Drops the program's name, then its folder: `/usr/bin/game` leads to
    // `/usr/share/larkmoor/server`.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
           "share/larkmoor/server";
}

std::optional<std::string> readResource(std::string_view path) {
    // A NUL would cut the name short when the system opens it.
    if (path.find("..") != path.npos || path.find('\0') != path.npos)
        return std::nullopt;
    const std::string name = resourceFolder() + "/" + std::string(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(name, error))
        return std::nullopt;
    std::ifstream file(name, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

} // namespace localserver
