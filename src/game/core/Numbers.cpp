/*
 * Rounds by adding a half and taking the floor: 2.5 gives 3, -2.5 gives -2, and 1.234 becomes 1.23
 * in cents.
 */
#include "game/core/Numbers.h"

#include <cmath>

namespace game {

double rounded(double number) {
    return std::floor(number + 0.5);
}

double roundedToCents(double number) {
    return rounded(number * 100) / 100;
}

std::string wholeText(double number) {
    return decimal(rounded(number));
}

std::string centsText(double number) {
    return decimal(roundedToCents(number));
}

} // namespace game
