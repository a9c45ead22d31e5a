#pragma once

#include "engine/Geometry.h"
#include "game/core/MachineConfig.h"

/// What the pay tables and the friends-to-reel picker say about a symbol.
namespace game {

/// 0 for a symbol that the configuration does not describe.
int orderIdOf(const MachineConfig& config, const std::string& symbol);

/// "3 - 50".
std::string payText(const PayEntry& entry, double amount);

struct LinePay {
    std::string words;
    /// From the symbol's corner.
    Point offset;
};

struct LinePaySpacing {
    double lineOffsetX, fourSymboledOffsetY, threeSymboledOffsetY, distBetweenLines;

    template <class Vars>
    static constexpr LinePaySpacing of() {
        return {Vars::lineOffsetX, Vars::fourSymboledOffsetY, Vars::threeSymboledOffsetY,
                Vars::distBetweenLines};
    }
};

/// They stack upwards from the lowest count, whose line is lower when there is one more of them.
std::vector<LinePay> linePays(const SymbolPays& pays, const LinePaySpacing& spacing);

} // namespace game
