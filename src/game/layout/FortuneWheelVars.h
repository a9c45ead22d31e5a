/*
 * Places the parts of the fortune wheel screen. The wheel, the bars and the wager mostly use
 * across and down, while the counter and the winnings use kept. Where a row names a single
 * profile, that value replaces the general one and does not follow when the general one is edited.
 */
#pragma once

#include "game/layout/Metric.h"

namespace game {

struct FortuneWheelVars {
    // Bars, wheel and button
    static constexpr Metric titleX = across(0), titleY = down(0);
    static constexpr Metric scoreBaseX = across(0), scoreBaseY = down(605);

    static constexpr Metric wheelBaseX = across(500), wheelBaseY = down(-30);
    // On iPad3 the wheel has its own x and y, so changing 542 or 12 leaves it where it is there.
    static constexpr Metric wheelX = across(542).on(Profile::iPad3, 536);
    static constexpr Metric wheelY = down(12).on(Profile::iPad3, 280);
    static constexpr Metric wheelCapX = across(825), wheelCapY = down(320);
    static constexpr Metric spinbutX = across(780), spinbutY = down(246);

    static constexpr Metric winIndicatorX = across(65), winIndicatorY = down(270);

    // The wager and the message line
    static constexpr Metric betLblTxtX = across(130).on(Profile::iPad3, 120), betLblTxtY = down(300);
    static constexpr Metric betLblTxtWidth = kept(155), betLblTxtHeight = down(45);
    static constexpr Metric betLblTxtSize = down(40);
    static constexpr Metric betTxtX = across(140), betTxtY = down(335);
    static constexpr Metric betTxtWidth = kept(144), betTxtHeight = down(60);
    static constexpr Metric betTxtSize = down(50);

    // The message line starts 20 below the top of the score base, 625 against 605, so the two
    // should be moved together.
    static constexpr Metric winTxtX = across(85), winTxtY = down(625);
    static constexpr Metric winTxtWidth = kept(366).on(Profile::iPad3, 690).on(Profile::iPad3Tab, 510);
    static constexpr Metric winTxtHeight = down(77);
    static constexpr Metric winTxtSize = down(65);

    // The counter and the winnings, which only the tablets have room for
    static constexpr Metric spinCountBaseX = kept(1, 41), spinCountBaseY = kept(1, 24);
    static constexpr Metric spinCountBaseWidth = kept(0, 115), spinCountBaseHeight = kept(1, 73);
    static constexpr Metric spinCountBaseCornerRound = kept(1, 15);
    static constexpr Metric winningsBaseX = kept(-100, 867);
    static constexpr Metric winningsBaseHeight = kept(1, 155);

    // At -100 with a width of 90, the label ends at -10, left of the stage's edge.
    static constexpr Metric spinsLeftLblX = kept(-100, 50), spinsLeftLblY = kept(1, 26);
    static constexpr Metric spinsLeftLblWidth = kept(90, 98), spinsLeftLblHeight = kept(90, 26);
    static constexpr Metric spinsLeftLblSize = kept(40, 24);
    // On the tablets, the number's box runs from 78 to 118. Its middle, 98, is within one unit of
    // the middles of the label and the base.
    static constexpr Metric spinsLeftX = kept(-100, 78), spinsLeftY = kept(404.1, 48);
    static constexpr Metric spinsLeftWidth = kept(40), spinsLeftHeight = kept(50);
    static constexpr Metric spinsLeftSize = kept(42).on(Profile::iPad3, 90);

    // The width of 98 just fits the hiding place: -100 + 98 = -2. A label more than 100 wide would
    // reach onto the stage.
    static constexpr Metric winningsLblX = kept(-100, 875);
    static constexpr Metric winningsLblWidth = kept(98), winningsLblHeight = kept(26);
    static constexpr Metric winningsLblSize = kept(24);

    // The winnings' rows and their total
    static constexpr Metric spinNoLblX = kept(-100, 850), spinNoLblY = kept(-100, 57);
    static constexpr Metric spinNoLblWidth = kept(98), spinNoLblHeight = kept(20);
    static constexpr Metric spinNoLblSize = kept(18);
    // The pitch of the rows: on the tablets, one step down from 57 is 82.
    static constexpr Metric spinNoLblOffsetY = kept(1, 25);
    // An amount stands 5 above its label, 52 against 57, as its type is larger, 27 against 18. The
    // total keeps the same 5, with 85 against 90.
    static constexpr Metric winPerSpinX = kept(-100, 929), winPerSpinY = kept(-100, 52);
    static constexpr Metric winPerSpinWidth = kept(40), winPerSpinHeight = kept(29);
    static constexpr Metric winPerSpinSize = kept(27);
    static constexpr Metric totalLblX = kept(-100, 848), totalLblY = kept(-100, 90);
    static constexpr Metric totalWinY = kept(-100, 85);
};

} // namespace game
