#pragma once

#include "game/slots/Bet.h"

namespace game {

/// What has been won in a room and not yet played, with the bet that won it.
struct Unplayed {
    Bet bet;
    int freeSpinCount = 0;
    double totalMinigameCredit = 0;
};

} // namespace game
