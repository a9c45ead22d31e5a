#pragma once

#include "game/bonus/MiniGameOutcome.h"

#include <fmt/core.h>

namespace baker {

/// "x1.5", as the boards letter an outcome. A times sign would read as a plus once the wheel turns it.
inline std::string multiplierText(game::MiniGameOutcome outcome) {
    return fmt::format("x{}", game::tierOf(outcome).multiplier);
}

} // namespace baker
