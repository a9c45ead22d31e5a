#pragma once

#include "game/core/Shared.h"

namespace game {

class LogError;

/// What the lobby and the rooms show of the player. Whoever changes a number rewrites its texts, each
/// with the rounding of its own screen.
class BetHud {
public:
    explicit BetHud(LogError& log) : log_(log) {}

    /// The chips as the game counts them, in step with the server.
    double balance() const { return balance_; }
    /// The one way in which chips come and go; a bet is a negative amount. An amount that would leave the
    /// balance no finite number, or one beyond `largestAmount`, is logged and refused.
    bool credit(double amount);
    /// Starts a login's count from the server's figure.
    void resetBalance(double chips);

    /// `playerName`, cut to the room that the cards and bars have for it.
    std::string clippedName() const;

    double jackpot = 0;
    /// A whole number.
    double xp = 300;
    int level = 999;
    /// The payout of the last spin.
    double win = 0;
    std::string playerName = "Guest";

    SharedText balanceVal{"1000"}, jackpotVal{"0"};

private:
    LogError& log_;
    double balance_ = 1000;
};

} // namespace game
