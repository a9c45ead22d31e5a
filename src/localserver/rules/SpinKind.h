#pragma once

namespace localserver {

/// The outcomes that a test can ask for. Each comes alone: a win brings no free spins and no bonus game,
/// and those two bring no win.
enum class SpinKind {
    Loss,
    SmallWin,  ///< less than five times the bet, and no line of five
    FiveTimes, ///< exactly five times the bet: the largest win that is no mega win
    MegaWin,
    FiveOfAKind, ///< of any size, but no jackpot
    Jackpot,     ///< with its line's pay, which is a mega win
    FreeSpins,
    BonusGame,
    FreeSpinsAndBonusGame,
};

} // namespace localserver
