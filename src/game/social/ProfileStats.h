#pragma once

#include "game/core/Vocabulary.h"

#include <string>

namespace game {

struct GlobalVars;

/// The "User Summary" of a profile card, as it is worded there.
struct ProfileStats {
    std::string totalWinnings, roomsUnlocked, totalSpins;
    /// Known of the player only.
    std::string playingSince, friendsPlaying;

    /// As they were at login.
    static ProfileStats ofPlayer(const GlobalVars& globals);
    /// From the "stats" of the server's answer about a friend. Throws `BadData`.
    static ProfileStats read(const Field& stats, int totalRooms);
};

} // namespace game
