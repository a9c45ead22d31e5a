/*
 * Turns a scatter payout into free spins at one spin per total bet.
 */
#include "game/slots/FreeSpinRun.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

double FreeSpinRun::award(double scatterPay, double totalBet) {
    // 0.3 / 0.1 falls just short of 3.
    constexpr double grain = 1e9;
    const double spins = std::round(scatterPay / totalBet * grain) / grain;
    // The cast drops the fraction, so 2 spins plus an award of 2.5 leave 4; the cap keeps the sum
    // within int.
    freeSpinCount =
        static_cast<int>(std::min<double>(freeSpinCount + spins, std::numeric_limits<int>::max()));
    return spins;
}

} // namespace game
