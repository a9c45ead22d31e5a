/*
 * Holds the bonus game's colours with their chances, divides a credit into plays, and draws a
 * colour or finds one by name.
 */
#include "localserver/rules/BonusGame.h"

#include "localserver/rules/Dice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace localserver {
namespace {

// The multipliers are the ones that the games' boards show.
constexpr std::array<Colour, 7> colours{{
    {"Green", 10, 5},
    {"Violet", 4, 12},
    {"Indigo", 3, 16},
    {"Blue", 2, 22},
    {"Orange", 1.5, 20},
    {"Yellow", 1, 20},
    {"Red", 0, 5},
}};

} // namespace

Plays splitCredit(BonusPlays style, double credit) {
    // A credit of 10 makes three plays of 3, and 1 is left over.
    const Plays thirds{3, std::trunc(credit / 3)};
    if (style == BonusPlays::Thrice)
        return credit > 3 ? thirds : Plays{3, credit};
    return style == BonusPlays::Split && credit >= 3 ? thirds : Plays{1, credit};
}

// Walks the table, taking off each chance that the roll has passed: 16 less Green's 5 is 11, below
// Violet's 12, so Violet. The chances must add up to 100, or a high roll would run off the end.
Colour drawColour(Dice& dice) {
    auto roll = dice.below(100);
    const auto* colour = colours.begin();
    for (; roll >= colour->chance; ++colour)
        roll -= colour->chance;
    return *colour;
}

Colour colourNamed(std::string_view name) {
    const auto* found = std::ranges::find(colours, name, &Colour::name);
    if (found == colours.end())
        throw std::invalid_argument("no bonus colour is named " + std::string(name));
    return *found;
}

} // namespace localserver
