#pragma once

#include "game/bonus/Lineup.h"

namespace game {

/// What each turn of the card game shows, whichever card is tapped.
struct CardScript {
    static constexpr int faceCount = 7, copies = 3;

    /// Each of the faces 1 to 7 three times.
    Lineup faces;
    /// The face of the first turn.
    int trump = 0;
    /// The turn of the third trump.
    int lastTurn = 0;
};

/// A script whose last turn lies in the band of the outcome.
CardScript setupArray(MiniGameOutcome outcome, engine::Random& random);

} // namespace game
