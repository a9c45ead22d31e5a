/*
 * Words the figures of a profile card, from the globals for the player or from the server's answer
 * for a friend. Both go through `worded`, so the shared rows read the same on either card.
 */
#include "game/social/ProfileStats.h"

#include "game/core/GlobalVars.h"
#include "game/core/Numbers.h"

#include <algorithm>

namespace game {

namespace {

constexpr double secondsPerDay = 24 * 60 * 60;

ProfileStats worded(double won, double rooms, int totalRooms, double spins) {
    ProfileStats stats;
    stats.totalWinnings = decimal(won);
    stats.roomsUnlocked = decimal(rooms) + "/" + decimal(totalRooms);
    stats.totalSpins = decimal(spins) + " Spins";
    return stats;
}

} // namespace

ProfileStats ProfileStats::ofPlayer(const GlobalVars& globals) {
    ProfileStats stats =
        worded(globals.TOTAL_WON, globals.ROOMS_UNLOCKD, globals.TOTAL_ROOMS, globals.TOTAL_SPINS);
    // Both times are in seconds: a difference of 259200 gives 3 days.
    stats.playingSince =
        wholeText((globals.PLAYER_SERVERTIME - globals.PLAYER_CREATED) / secondsPerDay) + " Days";
    stats.friendsPlaying = std::to_string(std::ranges::count_if(globals.FRIENDS_LIST, &Friend::installed));
    return stats;
}

// The number of the last unlocked room serves as the count of unlocked rooms, so 3 of 12 reads
// "3/12".
ProfileStats ProfileStats::read(const Field& stats, int totalRooms) {
    return worded(stats["total_won"].amount(), stats["last_unl_room"].number(), totalRooms,
                  stats["total_spins"].amount());
}

} // namespace game
