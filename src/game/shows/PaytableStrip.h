#pragma once

#include "game/core/MachineConfig.h"
#include "game/shows/PaytableStyle.h"

namespace game {

/// What stands where on the scrolling part of a pay table.
struct PaytableStrip {
    struct Symbol {
        std::string name;
        Point corner;
        double scaleX = 1, scaleY = 1;
        /// In its slot, and not at the place of a role.
        bool inRow = false;
    };
    struct Text {
        enum class Kind { Heading, Rule, Pay };

        Kind kind = Kind::Pay;
        std::string words;
        Rect box;
        double size = 0;
    };

    /// The corners of the slots that hold a line symbol's pays.
    std::vector<Point> slots;
    std::vector<Symbol> symbols;
    std::vector<Text> texts;

    /// A symbol without one of the twelve slots is left out of the row, with its line pays.
    static PaytableStrip layOut(const MachineConfig& config, const PaytableStyle& style);
};

} // namespace game
