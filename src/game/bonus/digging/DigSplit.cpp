/*
 * Cuts a payout into at most nine random amounts, each drawn from what the earlier ones left over.
 */
#include "game/bonus/digging/DigSplit.h"

#include "game/core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace game {

std::vector<double> splitIntoDigs(double payout, engine::Random& random) {
    std::vector<double> amounts;
    if (!(payout >= 1))
        return amounts;

    const int count = static_cast<int>(std::min<double>(payout, digSpotCount));
    const double share = payout / count;
    // A payout of 90 gives nine digs a share of 10, so draws start at 5 and the first lies between
    // 5 and 91 before rounding down.
    const double base = share > 2 ? share / 2 : rounded(share);
    for (double rest = payout; rest > 0 && std::ssize(amounts) < count; rest -= amounts.back())
        amounts.push_back(base >= rest ? rest : std::floor(random.real(base, rest + 1)));
    return amounts;
}

} // namespace game
