#pragma once

#include <cmath>

namespace game {

/// The plays that a bonus credit buys.
struct Plays {
    int count = 0;
    double wager = 0;

    bool operator==(const Plays&) const = default;
};

/// Three whole thirds, or one play of a credit below 3. What the division leaves over is not played.
inline Plays splitCredit(double credit) {
    return credit >= 3 ? Plays{3, std::trunc(credit / 3)} : Plays{1, credit};
}

/// The zombie reel's rule: always three plays, which wager a credit of 3 or less whole each time.
inline Plays playThrice(double credit) {
    return credit > 3 ? splitCredit(credit) : Plays{3, credit};
}

} // namespace game
