#pragma once

#include <string>

/// The user's folders, which the game and its server share.
namespace localserver {

/// "larkmoor" in the XDG data folder, and in the XDG configuration folder.
std::string defaultDataFolder();
std::string configFolder();

/// Makes the folder, and those it lies in, for their owner alone where missing, and gives the path back.
/// Throws when it can't.
const std::string& madeFolder(const std::string& path);

} // namespace localserver
