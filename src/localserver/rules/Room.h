#pragma once

#include "localserver/rules/BonusGame.h"
#include "net/Field.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace localserver {

inline constexpr std::size_t reelCount = 5;
inline constexpr std::size_t rowCount = 3;
/// The room whose symbols carry friends' pictures.
inline constexpr std::string_view buddiesRoom = "VaDizUvoze";

enum class Role { Line, Jackpot, Bonus, Scatter, Wild };

struct Symbol {
    std::string name;
    Role role = Role::Line;
    /// By count, from 0. Line bets won; for the bonus symbol line bets of credit; for the scatter free spins.
    std::array<int, reelCount + 1> pays{};
};

/// The row that a line crosses on each reel.
using Payline = std::array<std::size_t, reelCount>;

struct Room {
    int id = 0;
    std::string name;
    int level = 1;
    /// In the order of the pay table.
    std::vector<Symbol> symbols;
    /// Indices into `symbols`. The first strip holds no wild, so a line's first symbol names its win.
    std::array<std::vector<std::size_t>, reelCount> strips;
    std::vector<Payline> paylines;
    BonusPlays bonusPlays = BonusPlays::Once;
    /// A player's first jackpot here; later ones grow from nothing.
    double jackpotStart = 0;
    double jackpotShare = 0;
};

/// From its row in the game-setup document, its own file and the lines that all rooms share.
/// Throws `net::BadData`.
Room readRoom(const net::Field& listing, const net::Field& file, const net::Field& paylines);
Payline readPayline(const net::Field& rows);

} // namespace localserver
