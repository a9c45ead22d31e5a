/*
 * Writes a number of seconds as clock text; the floor comes first, so 3725.9 becomes 3725 and
 * reads "01:02:05".
 */
#include "game/lobby/TimeTicker.h"

#include <fmt/core.h>

#include <cmath>

namespace game::TimeTicker {

std::string timeText(double secondsLeft) {
    const double whole = std::floor(secondsLeft);
    const double hours = std::floor(whole / 3600), minutes = std::floor(std::fmod(whole, 3600) / 60);
    const std::string rest = fmt::format("{:02.0f}:{:02.0f}", minutes, std::fmod(whole, 60));
    return hours > 0 ? fmt::format("{:02.0f}:{}", hours, rest) : rest;
}

} // namespace game::TimeTicker
