#include "game/core/BetHud.h"

#include "game/core/ClipString.h"
#include "game/core/LogError.h"

#include <cmath>

namespace game {

bool BetHud::credit(double amount) {
    if (!std::isfinite(balance_ + amount)) {
        log_.logError("Refused an amount of chips that is not a finite number");
        return false;
    }
    balance_ += amount;
    return true;
}

void BetHud::resetBalance(double chips) {
    balance_ = 0;
    credit(chips);
}

std::string BetHud::clippedName() const {
    return ClipString::clippString(playerName, ClipString::ownNameLimit);
}

} // namespace game
