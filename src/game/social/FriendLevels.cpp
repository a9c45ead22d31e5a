/*
 * Turns the server's answer about levels into records, and looks up the text to show for one
 * friend.
 */
#include "game/social/FriendLevels.h"

#include <algorithm>

namespace game {

std::vector<FriendLevel> readLevels(const Field& friendsInfo) {
    std::vector<FriendLevel> levels;
    if (friendsInfo.isObject())
        for (const auto& [id, level] : friendsInfo.members())
            levels.push_back({id, level.integerOr(0)});
    return levels;
}

std::string levelOf(const std::string& fbId, const std::vector<FriendLevel>& levels) {
    // The search runs from the back, so the first hit is the latest record.
    const auto found = std::ranges::find(levels.rbegin(), levels.rend(), fbId, &FriendLevel::fbId);
    return found == levels.rend() ? "" : std::to_string(found->levelNo);
}

} // namespace game
