#pragma once

#include <string_view>

namespace localserver {

class Dice;

/// How a room's bonus game plays a credit.
enum class BonusPlays {
    Once,   ///< whole
    Split,  ///< in whole thirds, or once when it is below 3
    Thrice, ///< in whole thirds, or whole each time when it is 3 or less
};

struct Plays {
    int count = 0;
    double wager = 0;

    bool operator==(const Plays&) const = default;
};

/// What the division leaves over is not played.
Plays splitCredit(BonusPlays style, double credit);

struct Colour {
    std::string_view name;
    double multiplier = 0;
    /// Out of 100.
    unsigned chance = 0;
};

Colour drawColour(Dice& dice);
/// Throws `std::invalid_argument` on a name outside the seven.
Colour colourNamed(std::string_view name);

} // namespace localserver
