/*
 * Picks a random card that bears out an outcome already fixed.
 */
#include "game/shows/GambleCard.h"

#include <array>

namespace game {

GambleCard GambleCard::draw(Guess guess, bool won, engine::Random& random) {
    static constexpr std::array suits{"hearts", "diamonds", "speads", "clubb"};
    static constexpr std::array low{"A", "2", "3", "4", "5", "6", "7"},
        high{"A", "8", "9", "10", "J", "Q", "K"};

    const int suit = random.integer(0, 3);
    // High and lost gives true == false, so low; that draw starts at index 1 and leaves out the
    // ace.
    const auto& ranks = (guess == Guess::High) == won ? high : low;
    return {.suit = suits[suit], .red = suit < 2, .rank = ranks[random.integer(won ? 0 : 1, 6)]};
}

} // namespace game
