#pragma once

#include "game/core/MachineConfig.h"

namespace game {

struct LineWin {
    /// Counted from 1.
    int line = 0;
    /// 0 for a line that won the bonus game.
    double payout = 0;
    /// The symbols that match, from the first reel on.
    int count = 0;
};

/// The answer of "UserGame.spin" and "UserGame.freeSpin". No amount is below 0.
struct SpinResult {
    std::array<std::array<std::string, reelCount>, rowCount> windowRow;
    /// Where the top row lies on each strip.
    std::array<int, reelCount> stops{};
    /// Without the jackpot.
    double payout = 0;
    double jackpotPay = 0;
    double totalScatterPay = 0, totalMinigameCredit = 0;
    /// In the order of the lines.
    std::vector<LineWin> wins;

    /// Throws `BadData` without a whole window, five stops and an outcome for each of the lines played.
    static SpinResult read(const Field& answer, const std::string& roomNo, int lines);

    bool isMegaWin(double totalBet) const { return payout > megaWinThereshold * totalBet; }

    static constexpr double megaWinThereshold = 5;
};

} // namespace game
