#pragma once

#include "game/core/GlobalVars.h"

namespace game {

/// The answer of "User.get".
struct UserState {
    std::string id, name, firstName, lastName;
    /// A guest's avatar number.
    std::string image;
    int level = 0;
    double chips = 0, xp = 0;
    double xpStart = 0, xpEnd = 0, levelReward = 0;
    double bonusTimeLeft = 0, bonusChips = 0;
    double coins = 0, coinsPerChip = 1;
    std::optional<bool> convertsCoins = false;
    double created = 0, serverTime = 0, totalWon = 0, totalSpins = 0;
    bool music = true, sounds = true, notification = false;
    std::optional<FeedValues> feedValues;
    Field offers;
    std::vector<LeaderboardEntry> leaderboard;

    /// Throws `BadData` without the numbers that the game books with: level, chips, XP and rewards.
    static UserState read(const Field& answer);

    /// Sets the player's part of the globals, `LMC_LOGGED_IN` included.
    void copyInto(GlobalVars& globals) const;
};

/// The gifts in the answer of "Request.getAllReq", without those that can't be decoded.
std::vector<PendingGift> readPendingGifts(const Field& answer, double coinsPerGift);

} // namespace game
