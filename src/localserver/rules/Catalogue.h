#pragma once

#include "localserver/rules/Room.h"

#include <string>
#include <vector>

namespace localserver {

struct BetStep {
    double chips = 0;
    int level = 1;
};

struct Level {
    double start = 0;
    double end = 0;
    /// Paid on reaching `end`.
    double reward = 0;
};

struct Pack {
    int id = 0;
    std::string storeId;
    double chips = 0;
};

struct Economy {
    double startingChips = 0;
    int startingGifts = 0;
    double loginBonus = 0;
    int loginBonusSeconds = 0;
    double feedReward = 0;
    double giftCoins = 0;
    double coinsPerChip = 1;
    double dailyCoinLimit = 0;
    std::string gambleRetryProduct;
};

/// The server's data files, read once. Bets, rooms and packs come from the very game-setup document that
/// the game fetches, so the two can't disagree.
struct Catalogue {
    std::string bootupText;
    std::string offersText;
    std::string facebookAppId;
    Economy economy;
    std::vector<BetStep> bets;
    /// Those that can be played.
    std::vector<Room> rooms;
    std::vector<Level> levels;
    std::vector<Pack> packs;

    /// From 1. Beyond the table, each level is as long and pays as much as its last.
    Level level(int number) const;
    int roomsOpenAt(int level) const;
};

/// Throws when a file is missing or malformed.
Catalogue loadCatalogue();

} // namespace localserver
