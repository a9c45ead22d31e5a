#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

/// The colours in which a play of a bonus game can end, best first.
enum class MiniGameOutcome { Green, Violet, Indigo, Blue, Orange, Yellow, Red };

/// What an outcome stands for. The art is drawn from these rows too, so this header links to nothing.
struct OutcomeTier {
    MiniGameOutcome outcome;
    /// As the server spells it.
    std::string_view name;
    /// What the boards promise. The prize itself is always the answer's payout.
    double multiplier;
    /// The steps, counted from 1, on which a game that reveals step by step may end.
    std::array<int, 3> band;
    /// 0xRRGGBB.
    std::uint32_t color;
};

inline constexpr std::array<OutcomeTier, 7> outcomeTiers{{
    {MiniGameOutcome::Green, "Green", 10, {1, 2, 3}, 0x27B83E},
    {MiniGameOutcome::Violet, "Violet", 4, {4, 5, 6}, 0xBE45E6},
    {MiniGameOutcome::Indigo, "Indigo", 3, {7, 8, 9}, 0x4A35C4},
    {MiniGameOutcome::Blue, "Blue", 2, {10, 11, 12}, 0x1E9BF0},
    {MiniGameOutcome::Orange, "Orange", 1.5, {13, 14, 15}, 0xFF8514},
    {MiniGameOutcome::Yellow, "Yellow", 1, {16, 17, 18}, 0xFFD52B},
    {MiniGameOutcome::Red, "Red", 0, {19, 20, 21}, 0xE0262F},
}};

constexpr const OutcomeTier& tierOf(MiniGameOutcome outcome) {
    return outcomeTiers[static_cast<std::size_t>(outcome)];
}

constexpr std::optional<MiniGameOutcome> outcomeNamed(std::string_view name) {
    for (const OutcomeTier& tier : outcomeTiers)
        if (tier.name == name)
            return tier.outcome;
    return std::nullopt;
}

/// The best outcome that promises no more than was paid.
constexpr MiniGameOutcome outcomePaying(double payout, double wager) {
    for (const OutcomeTier& tier : outcomeTiers)
        if (wager * tier.multiplier <= payout)
            return tier.outcome;
    return MiniGameOutcome::Red;
}

} // namespace game
