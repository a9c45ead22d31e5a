#pragma once

#include "game/core/GlobalVars.h"

namespace game {

/// From the server's object of levels by Facebook id. Anything but an object names nobody.
std::vector<FriendLevel> readLevels(const Field& friendsInfo);

/// As it is shown: empty for a friend without a record, and that of the last one among several.
std::string levelOf(const std::string& fbId, const std::vector<FriendLevel>& levels);

} // namespace game
