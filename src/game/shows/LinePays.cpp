/*
 * Finds a symbol's order number and turns its line entries into placed texts, skipping the entries
 * of other kinds.
 */
#include "game/shows/LinePays.h"

#include "game/core/Numbers.h"

namespace game {

int orderIdOf(const MachineConfig& config, const std::string& symbol) {
    int orderId = 0;
    // The loop runs to the end, so the last record of a repeated name wins.
    for (const SymbolInfo& info : config.symbolInfo)
        if (info.name == symbol)
            orderId = info.orderId;
    return orderId;
}

std::string payText(const PayEntry& entry, double amount) {
    return std::to_string(entry.count) + " - " + decimal(amount);
}

std::vector<LinePay> linePays(const SymbolPays& pays, const LinePaySpacing& spacing) {
    std::vector<LinePay> lines;
    for (const PayEntry& entry : pays.entries) {
        if (entry.kind != PayEntry::Kind::Line)
            continue;
        const double lowest = entry.count <= 2 ? spacing.fourSymboledOffsetY : spacing.threeSymboledOffsetY;
        // Only the first line uses the lowest offset: from 90 with a distance of 20, three lines
        // stand at 90, 70 and 50.
        const double y = lines.empty() ? lowest : lines.back().offset.y - spacing.distBetweenLines;
        lines.push_back({payText(entry, entry.payout), {spacing.lineOffsetX, y}});
    }
    return lines;
}

} // namespace game
