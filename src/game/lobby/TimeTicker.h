#pragma once

#include <string>

/// The rules of the login bonus's countdown.
namespace game::TimeTicker {

/// Less than a whole second is not worth counting.
constexpr bool isReady(double secondsLeft) {
    return secondsLeft < 1;
}

/// "01:01:00", or "00:58" below an hour. A fraction is cut.
std::string timeText(double secondsLeft);

} // namespace game::TimeTicker
