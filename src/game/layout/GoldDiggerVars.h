#pragma once

#include "game/layout/Metric.h"

namespace game {

struct GoldDiggerVars {
    // Background and instruction
    static constexpr Metric bgScaleX = everywhere(1).on(Profile::iPhone1, 0.85);

    static constexpr Metric messageTxtX = across(104), messageTxtY = down(133);
    static constexpr Metric messageTxtWidth = across(1099.15), messageTxtHeight = down(50);
    static constexpr Metric messageTxtSize = down(41);

    // The spots, and the amount that flies up from one
    static constexpr Metric diggSpotsX = across(187.45), diggSpotsY = down(220.85);
    static constexpr Metric diggSpotsOffsetX = across(274), diggSpotsOffsetY = down(164);

    static constexpr Metric pointsTxtWidth = across(100), pointsTxtHeight = down(45);
    static constexpr Metric pointsTxtSize = down(42);
    static constexpr Metric pointsTxtFlyY = down(200);

    // The list of finds
    static constexpr Metric winLableTxtX = across(945.45), winLableTxtY = down(218.5);
    static constexpr Metric winLableTxtWidth = across(234.95), winLableTxtHeight = down(53);
    static constexpr Metric winLableTxtSize = down(40);

    static constexpr Metric chipsIconX = across(958.95), chipsIconY = down(296.1);
    static constexpr Metric chipsIconOffsetY = down(43);
    static constexpr Metric winPerDigTxtX = across(1000), winPerDigTxtY = down(295);
    static constexpr Metric winPerDigTxtWidth = across(188), winPerDigTxtHeight = down(38);
    static constexpr Metric winPerDigTxtSize = down(30);
    static constexpr Metric winPerDigTxtOffsetY = down(43);
};

} // namespace game
