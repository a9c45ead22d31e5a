#pragma once

#include "engine/Random.h"

#include <string_view>

namespace game {

enum class Guess { High, Low };

struct GambleCard {
    /// The name of the suit's texture.
    std::string_view suit;
    bool red = false;
    std::string_view rank;

    /// The server decides a round before the guess, so the card is chosen to fit both. An ace always wins.
    static GambleCard draw(Guess guess, bool won, engine::Random& random);
};

} // namespace game
