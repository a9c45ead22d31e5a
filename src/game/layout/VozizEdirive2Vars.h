/*
 * Lays out the pinball's field as compile-time constants: six pits, the bumpers, the pump with its
 * balls, and the total. Places on the field go through `spot`, which handles the narrower view of
 * `iPhone1` in one place; some are written out profile by profile instead and have to contain that
 * shift already.
 */
#pragma once

#include "game/layout/Metric.h"

namespace game {

/// The pinball's field. The balls' paths over it are in PinballPaths.h.
struct VozizEdirive2Vars {
    /// "iPhone1" shows the field of "iPhone2" without its left edge.
    static constexpr auto spot = [](double x, double y) {
        // Calling a `Metric` with a profile gives its number there, so `iPhone1` takes the place
        // from `iPhone2` and moves it 88 units to the left.
        return Spot{across(x).on(Profile::iPhone1, across(x)(Profile::iPhone2) - 88), down(y)};
    };

    static constexpr Metric bgX = spot(0, 0).x;

    struct Pit {
        Spot monster, glow, rewardTxt, fence;
    };
    // Written out by profile, not through `spot`. The second number is twice the first and the
    // fourth twice the third; in X the fifth lies 87.4 left of the sixth, close to the shift in
    // `spot`. `pit5` follows the same pattern, so a correction has to be carried through all seven
    // numbers.
    static constexpr Spot pit1{{57, 114, 120, 240, 66.6, 154, 92.45},
                               {128, 256, 87, 174, 63.85, 63.85, 112.65}};
    static constexpr Spot pit5{{59, 118, 118, 236, 66.6, 154, 91.2},
                               {487, 974, 379, 758, 387.85, 387.85, 457.85}};
    /// Left and right in turn, from the top.
    static constexpr std::array<Pit, 6> pits{{
        {spot(154.65, 85.5), pit1, spot(137, 122), spot(87.55, 187.4)},
        {spot(970.75, 80.5), spot(908.35, 107.1), spot(953.25, 116.35), spot(903.45, 181.7)},
        {spot(375.35, 251.45), spot(313.15, 279.45), spot(357.75, 288.15), spot(308.15, 354.1)},
        {spot(753.55, 250.7), spot(691.35, 279.45), spot(737, 288.15), spot(686.2, 354.2)},
        {spot(153.4, 430.15), pit5, spot(130, 467), spot(86.1, 532.45)},
        {spot(970.55, 430.1), spot(908.35, 457.85), spot(953.25, 466.85), spot(903.3, 532.45)},
    }};
    static constexpr Metric reward1TxtWidth = across(68.5), reward1TxtHeight = down(53);
    static constexpr Metric reward1TxtSize = down(40);

    // Bumpers
    static constexpr std::array mushrooms{spot(542.75, 52.8),  spot(542.75, 242.5), spot(542.95, 451.05),
                                          spot(408.1, 547.15), spot(677.7, 545.95), spot(688, -28.3)};
    /// The wheels in the two upper corners.
    static constexpr Spot mushroom6 = spot(-64.25, -64.5), mushroom7 = spot(1218.8, -64.5);

    // Pump and balls
    static constexpr Metric pipeX = spot(1025.8, 457.7).x, pipeY = down(457.7);
    static constexpr Metric img_ballX{962, 1924, 907, 1814, 900.85, 988, 1042};
    static constexpr Metric img_ballY{505, 1010, 390, 780, 397.4, 397.4, 658};
    static constexpr Metric blowX{988, 1976, 926, 1852, 838, 926, 1036};
    /// The iPhones have only fillers for the blow.
    static constexpr Metric blowY{510, 1015, 395, 790, 838, 1676, 663};

    // Only the X of this `spot` is used, so the 662.6 inside it has no effect; the height is
    // changed in `ballsImageY`.
    static constexpr Metric ballsImageX = spot(767.1, 662.6).x, ballsImageY = down(662.6);
    static constexpr Metric ballsImageOffset{70, 140, 70, 140, 61, 61, 65.25};
    static constexpr Metric ballsTranslationX{800, 1600, 800, 1600, 755, 843, 1036};

    // The total
    static constexpr Metric totalWinBaseX = across(99.55), totalWinBaseY = down(655.25);
    // Plain `across`, as for the base under it: the total does not take part in the shift on
    // `iPhone1`.
    static constexpr Metric totalWinTxtX = across(111), totalWinTxtY = down(659.3);
    static constexpr Metric totalWinTxtWidth = across(334.35), totalWinTxtHeight = down(53);
    static constexpr Metric totalWinTxtSize = down(40);
};

} // namespace game
