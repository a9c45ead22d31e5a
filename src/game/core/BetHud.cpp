/*
 * Keeps the player's chip count, with credit() as the check that both bets and a login's first
 * figure pass through.
 */
#include "game/core/BetHud.h"

#include "game/core/ClipString.h"
#include "game/core/LogError.h"
#include "net/Field.h"

#include <cmath>

namespace game {

bool BetHud::credit(double amount) {
    // The sum is tested before it is stored, so a refusal leaves the balance untouched.
    if (const double sum = balance_ + amount; !std::isfinite(sum) || std::abs(sum) > net::largestAmount) {
        log_.logError("Refused an amount of chips that the balance can't hold");
        return false;
    }
    balance_ += amount;
    return true;
}

void BetHud::resetBalance(double chips) {
    // Zeroed first, as credit() adds; a refused figure thus leaves 0, not the previous count.
    balance_ = 0;
    credit(chips);
}

std::string BetHud::clippedName() const {
    return ClipString::clippString(playerName, ClipString::ownNameLimit);
}

} // namespace game
