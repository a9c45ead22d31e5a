#include "localserver/storage/Folders.h"

#include <cstdlib>
#include <filesystem>

namespace localserver {
namespace {

std::string xdgFolder(const char* variable, const char* belowHome) {
    const char *folder = std::getenv(variable), *home = std::getenv("HOME");
    if (folder && *folder == '/')
        return std::string(folder) + "/larkmoor";
    return std::string(home && *home ? home : ".") + belowHome + "/larkmoor";
}

} // namespace

std::string defaultDataFolder() {
    return xdgFolder("XDG_DATA_HOME", "/.local/share");
}

std::string configFolder() {
    return xdgFolder("XDG_CONFIG_HOME", "/.config");
}

const std::string& madeFolder(const std::string& path) {
    std::error_code error;
    if (std::filesystem::create_directories(path, error))
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
    if (error)
        throw std::system_error(error, "can't make the folder " + path);
    return path;
}

} // namespace localserver
