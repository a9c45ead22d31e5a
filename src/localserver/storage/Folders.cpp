/*
 * Works out the user's folders from the environment; only `madeFolder` creates anything.
 */
#include "localserver/storage/Folders.h"

#include "net/PrivateFiles.h"

#include <cstdlib>

namespace localserver {
namespace {

std::string xdgFolder(const char* variable, const char* belowHome) {
    const char *folder = std::getenv(variable), *home = std::getenv("HOME");
    // The XDG rules have relative paths ignored, so one counts as unset. Without a `HOME` either,
    // the path starts from the current folder.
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
    net::makePrivateFolder(path);
    return path;
}

} // namespace localserver
