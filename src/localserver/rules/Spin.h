#pragma once

#include "localserver/rules/Room.h"
#include "localserver/rules/SpinKind.h"

#include <optional>

namespace localserver {

class Dice;

/// Per reel, the place on its strip that shows in the top row.
using Stops = std::array<std::size_t, reelCount>;

struct LineWin {
    /// Counted from 0.
    std::size_t line = 0;
    std::size_t count = 0;
    /// 0 on a line that won the bonus game.
    int pay = 0;
};

/// What a set of stops wins. Pays and credits are in line bets.
struct Spin {
    Stops stops{};
    /// Indices into the room's symbols, by row and reel.
    std::array<std::array<std::size_t, reelCount>, rowCount> window{};
    std::vector<LineWin> wins;
    int pay = 0;
    int bonusCredit = 0;
    int freeSpins = 0;
    bool jackpot = false;
};

/// Plays the room's first `lines` lines, left to right. The wild stands for anything but the bonus symbol
/// and the scatter, which counts anywhere in the window.
Spin evaluate(const Room& room, const Stops& stops, std::size_t lines);
Spin randomSpin(const Room& room, std::size_t lines, Dice& dice);
/// Spins until that kind comes up, for at most a second or two; some can't happen on very few lines.
std::optional<Spin> findSpin(const Room& room, std::size_t lines, SpinKind kind, Dice& dice);

/// More than five times the total bet.
bool isMegaWin(const Spin& spin, std::size_t lines);

} // namespace localserver
