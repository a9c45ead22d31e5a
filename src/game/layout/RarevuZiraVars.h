#pragma once

#include "game/layout/Metric.h"

namespace game {

struct RarevuZiraVars {
    // The reel and its prize labels
    static constexpr Metric bgScaleX = everywhere(1).on(Profile::iPhone1, 0.85);

    /// The width of a cell, and so the unit of all the reel's motion.
    static constexpr Metric distanceBWreels{150, 300, 140, 280, 140, 165, 185};
    static constexpr Metric reelSpriteY{185, 370, 136.5, 273, 141, 141, 151};
    static constexpr Metric pointsTxtY{340, 680, 255, 510, 285, 285, 320};
    static constexpr Metric pointsTxtWidth{150, 300, 130, 260, 150, 150, 175};
    static constexpr Metric pointsTxtHeight{32.5, 65, 30, 60, 32.5, 32.5, 32.5};
    static constexpr Metric pointsTxtSize{25, 50, 20, 40, 25, 25, 25};

    // Wins, spins left and the button
    static constexpr Metric winPerSpinX = across(535), winPerSpinY = down(516);
    static constexpr Metric winPerSpinWidth = across(200), winPerSpinHeight = down(56);
    static constexpr Metric winPerSpinSize = down(46);
    static constexpr Metric totalWinX = across(515), totalWinY = down(622);
    static constexpr Metric totalWinWidth = across(240), totalWinHeight = down(70);
    static constexpr Metric totalWinSize = down(58);
    static constexpr Metric spinLeftX = across(840), spinLeftY = down(420);
    static constexpr Metric spinLeftWidth = across(360), spinLeftHeight = down(84);
    static constexpr Metric spinLeftSize = down(68);

    static constexpr Metric spinbutX = across(944), spinbutY = down(548);
};

} // namespace game
