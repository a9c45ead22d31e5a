#pragma once

#include "game/bonus/MiniGameOutcome.h"

namespace game {

struct PinballPit {
    /// The one that ends in this pit.
    MiniGameOutcome outcome;
    /// Texture names.
    std::string_view monster, fence;
};

/// In the order of the field's layout and of the balls' paths. The art is drawn from these rows too.
inline constexpr std::array<PinballPit, 6> pinballPits{{
    {MiniGameOutcome::Violet, "Torque_Bounce05", "Torque_Platform_05"},
    {MiniGameOutcome::Blue, "Torque_Bounce03", "Torque_Platform_03"},
    {MiniGameOutcome::Orange, "Torque_Bounce02", "Torque_Platform_02"},
    {MiniGameOutcome::Yellow, "Torque_Bounce01", "Torque_Platform_01"},
    {MiniGameOutcome::Green, "Torque_Bounce06", "Torque_Platform_06"},
    {MiniGameOutcome::Indigo, "Torque_Bounce04", "Torque_Platform_04"},
}};

} // namespace game
