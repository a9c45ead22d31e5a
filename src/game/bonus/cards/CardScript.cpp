/*
 * Lays out the card game's 21 faces so that the third trump falls within the outcome's band.
 */
#include "game/bonus/cards/CardScript.h"

#include <algorithm>

namespace game {

CardScript setupArray(MiniGameOutcome outcome, engine::Random& random) {
    const auto& band = tierOf(outcome).band;
    const int trump = random.integer(1, CardScript::faceCount);

    Lineup faces;
    faces.put(trump, 1);
    const int inBand = faces.putAtFree(trump, random, band.front(), band.back());
    // May fall before or inside the band. For Violet, 5 and 2 make turn 5 the last, 4 and 6 make
    // it turn 6.
    const int other = faces.putAtFree(trump, random, 2, band.back());
    for (int face = 1; face <= CardScript::faceCount; ++face)
        if (face != trump)
            for (int copy = 0; copy < CardScript::copies; ++copy)
                faces.putAtFree(face, random);

    return {.faces = faces, .trump = trump, .lastTurn = std::max(inBand, other)};
}

} // namespace game
