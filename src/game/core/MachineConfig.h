#pragma once

#include "game/core/Vocabulary.h"

#include <array>
#include <string>
#include <vector>

namespace game {

inline constexpr int reelCount = 5, rowCount = 3;

/// The row, 0 at the top, in which a line crosses each reel.
using Payline = std::array<int, reelCount>;

/// What a number of one symbol pays.
struct PayEntry {
    enum class Kind { Line, BonusGame, FreeSpins };

    int count = 0;
    double payout = 0;
    Kind kind = Kind::Line;
    bool paysJackpot = false;
    /// The free spins that it awards.
    std::vector<double> credits;
};

struct SymbolPays {
    std::string symbol;
    std::vector<PayEntry> entries;
};

struct SymbolInfo {
    std::string name;
    /// Its slot in the pay table.
    int orderId = 0;
    bool wild = false, jackpot = false;
};

/// The friend who is pictured on a symbol of the buddies' room.
struct FriendSymbol {
    std::string sym, friend_id;
};

/// The answer of "Machine.getConfig", every list in the answer's order.
struct MachineConfig {
    /// Symbol names; no strip is empty.
    std::array<std::vector<std::string>, reelCount> reels;
    /// Line 1 first.
    std::vector<Payline> plin;
    std::vector<SymbolPays> payouts;
    std::vector<SymbolInfo> symbolInfo;
    /// Empty in a room without free spins.
    std::string scatterSymbol;
    double jackpot = 0;
    /// The share of each total bet by which the jackpot grows.
    double jackpotShare = 0;
    std::vector<FriendSymbol> friends;

    /// Throws `BadData` unless there are five strips and all of the room's lines.
    static MachineConfig read(const Field& answer, int lines);
};

} // namespace game
