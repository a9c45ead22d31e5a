#pragma once

#include "game/bonus/Lineup.h"

namespace game {

/// Three rows, top first. The columns hold numbers of 1 to 7, 8 to 14 and 15 to 21, none twice.
using CandyCard = std::array<std::array<int, 3>, 3>;

CandyCard dealCandyCard(engine::Random& random);

/// The numbers 1 to 21 in the order of their calls. The last call of the outcome's band completes the first
/// row of the card; for "Red" each call of the band completes one.
Lineup setupCallingNumberArray(const CandyCard& card, MiniGameOutcome outcome, engine::Random& random);

} // namespace game
