/*
 * Gives the pay tables their fixed texts, the jackpot, bonus, scatter and wild columns, and the
 * places of twelve line symbols. Most rows are constants, while a symbol's corner comes from two
 * functions that take its slot number and must agree on the grid. Rows made with `phoneX` and
 * `phoneY` are equal on the three phones, but those made with `across` and `down` still follow
 * each phone's stage, so swapping one maker for another moves things on the iPhones only.
 */
#pragma once

#include "game/layout/Metric.h"

namespace game {

/// Both pay tables. A row with "ZuVir" in its name takes its namesake's place in the buddies' room.
/// The strip scrolls on the phones, so all three lay it out alike.
struct PaytableVars {
    // What stays put
    static constexpr Metric homeBtnX = phoneX(18), homeBtnY = phoneY(10);
    // The corner follows each phone's stage, 560 becoming 420 on iPhone1 and 497 on iPhone2, while
    // the box stays 214 wide on all three.
    static constexpr Metric roomNameTxtX = across(560), roomNameTxtY = down(25);
    static constexpr Metric roomNameTxtWidth = phoneX(214), roomNameTxtHeight = phoneY(51);
    static constexpr Metric roomNameTxtSize = phoneY(40);
    static constexpr Metric allSymMsgTxtX = across(240), allSymMsgTxtY = down(670);
    static constexpr Metric allSymMsgTxtWidth = phoneX(810), allSymMsgTxtHeight = phoneY(38);
    static constexpr Metric allSymMsgTxtSize = phoneY(30);

    // The cards that the symbols stand on; a line symbol's is placed from the symbol's corner
    static constexpr Metric featuresCardX = phoneX(58), featuresCardY = phoneY(102);
    /// The picture is three ends wide, and its middle third is stretched.
    static constexpr Metric featuresCardWidth = phoneX(1042);
    // On the phones the two ends take 64 of the card's 1042, so the middle third is stretched from
    // 32 to 978.
    static constexpr Metric featuresCardEnd = phoneX(32);
    // On the phones slot 1 stands at 1143, 170, which puts its card at 1105, 102: level with the
    // features card and 5 to the right of its edge at 58 + 1042 = 1100.
    static constexpr Metric symbolCardOffsetX = phoneX(-38), symbolCardOffsetY = phoneY(-68);

    // Jackpot
    static constexpr Metric jackpotImageX = phoneX(100), jackpotImageZuVirX = phoneX(150);
    static constexpr Metric jackpotImageY = phoneY(144);
    // A scale is written out for each profile, since the row makers that follow the stage would
    // double it on iPad3 and iPad3Tab.
    static constexpr Metric jackpotImageScaleX{0.95, 0.95, 0.95, 0.95, 1.5, 1.5, 1.5};
    static constexpr Metric jackpotImageScaleY = jackpotImageScaleX;
    static constexpr Metric jackpotMsgTxtX = phoneX(90), jackpotMsgTxtZuVirX = phoneX(140);
    // `down` lifts the text to about 355.6 on the iPhones, whose stage is 640 high, though its box
    // keeps the height of 144.
    static constexpr Metric jackpotMsgTxtY = down(400);
    static constexpr Metric jackpotMsgTxtSize = phoneY(30);
    static constexpr Metric jackpotMsgTxtWidth = phoneX(232.15), jackpotMsgTxtHeight = phoneY(144);

    // Bonus; its heading gives all three their height and size
    static constexpr Metric bonusTxtX = phoneX(394), bonusTxtY = phoneY(118);
    static constexpr Metric bonusTxtWidth = phoneX(127), bonusTxtHeight = phoneY(53);
    static constexpr Metric bonusTxtSize = phoneY(40);
    static constexpr Metric multiplyerBonusImageX = phoneX(388), multiplyerBonusImageY = phoneY(170);
    static constexpr Metric bonusMsgTxtX = phoneX(350.3), bonusMsgTxtY = down(370);
    static constexpr Metric bonusMsgTxtWidth = phoneX(207.8), bonusMsgTxtHeight = phoneY(179);
    static constexpr Metric bonusMsgTxtSize = phoneY(30);

    // Scatter
    static constexpr Metric scatterTxtX = phoneX(647.6), scatterTxtY = down(119);
    static constexpr Metric scatterTxtWidth = phoneX(150);
    // In the buddies' room the scatter and wild columns move about 130 to the left and the jackpot
    // 50 to the right; the bonus has no row for that room.
    static constexpr Metric scatterTxtZuVirX = phoneX(517), scatterTxtZuVirY = down(119);
    static constexpr Metric multiplyerScatterImageX = phoneX(640), multiplyerScatterImageY = phoneY(170);
    static constexpr Metric multiplyerScatterImageZuVirX = phoneX(510);
    static constexpr Metric multiplyerScatterImageZuVirY = phoneY(170);
    static constexpr Metric multiplyerScatterX = phoneX(624), multiplyerScatterY = down(370);
    static constexpr Metric multiplyerScatterZuVirX = phoneX(494), multiplyerScatterZuVirY = down(370);
    static constexpr Metric multiplyerScatterWidth = phoneX(250), multiplyerScatterHeight = phoneY(25);
    static constexpr Metric scatterMsgTxtX = phoneX(580), scatterMsgTxtY = down(430);
    static constexpr Metric scatterMsgTxtZuVirX = phoneX(450), scatterMsgTxtZuVirY = down(390);
    static constexpr Metric scatterMsgTxtWidth = phoneX(260), scatterMsgTxtHeight = phoneY(208);
    static constexpr Metric scatterMsgTxtSize = phoneY(20);

    // Wild
    static constexpr Metric wildTxtX = phoneX(921.45), wildTxtY = phoneY(118.15);
    static constexpr Metric wildTxtWidth = phoneX(80);
    static constexpr Metric wildTxtZuVirX = phoneX(791);
    // `tabs` writes both tab profiles, 260 and 520, so the 600 for iPad3Tab has to come after it
    // or it would be overwritten.
    static constexpr Metric wildTxtZuVirY = phoneY(118.15).tabs(260).on(Profile::iPad3Tab, 600);
    static constexpr Metric multiplyerWildImageX = phoneX(891.2), multiplyerWildImageY = phoneY(170);
    static constexpr Metric multiplyerWildImageZuVirX = phoneX(761), multiplyerWildImageZuVirY = phoneY(170);
    static constexpr Metric wildMsgTxtX = phoneX(848.25), wildMsgTxtY = down(370);
    static constexpr Metric wildMsgTxtZuVirX = phoneX(718.25), wildMsgTxtZuVirY = down(370);
    static constexpr Metric wildMsgTxtWidth = phoneX(226.6), wildMsgTxtHeight = phoneY(108);
    static constexpr Metric wildMsgTxtSize = phoneY(30);

    // The symbols that pay on a line, and their pays
    static constexpr Metric paytableElementScaleX{0.55, 0.55, 0.55, 0.55, 1, 1, 1};
    static constexpr Metric paytableElementScaleY = paytableElementScaleX;
    // The step of 30 is 5 more than `multiplyerHeight` on the phones, so boxes of that height set
    // at this step do not touch.
    static constexpr Metric lineOffsetX = phoneX(35), distBetweenLines = phoneY(30);
    static constexpr Metric fourSymboledOffsetY = down(300);
    static constexpr Metric threeSymboledOffsetY = down(265);
    static constexpr Metric multiplyerWidth = phoneX(250), multiplyerHeight = phoneY(25);
    static constexpr Metric multiplyerFontSize = phoneY(25);

    // Sizes the phones' row and bounds both functions. A larger count also needs more entries in
    // `padRows` and `tabRows`, which hold three rows of four.
    static constexpr int slotCount = 12;

    /// Slots count from 1: one row on the phones, three rows of four on the tablets.
    static constexpr Metric symbolImgX(int slot) {
        constexpr double row[slotCount]{1143,   1394, 1646, 1887, 2149, 2400,
                                        2652.4, 2904, 3155, 3407, 3659, 3911};
        constexpr double padColumns[]{421, 576, 731, 886}, tabColumns[]{458, 583.5, 709, 835};
        // Any other slot gives a row of `none`, and the check keeps the index inside the arrays.
        if (slot < 1 || slot > slotCount)
            return {};
        // `everywhere` fills the phones, then the tablets are overwritten by column. Slot 6 has
        // index 5 and so column 1: 2400 on the phones, 576 on iPad2, 1152 on iPad3, 583.5 on
        // iPad2Tab and 1167 on iPad3Tab.
        return everywhere(row[slot - 1]).pads(padColumns[(slot - 1) % 4]).tabs(tabColumns[(slot - 1) % 4]);
    }
    static constexpr Metric symbolImgY(int slot) {
        constexpr double padRows[]{75, 295, 515}, tabRows[]{59.5, 236, 412.5};
        if (slot < 1 || slot > slotCount)
            return {};
        // Whole division gives the row where `symbolImgX` uses the remainder for the column. Slot
        // 6 falls in row 1: 295 on iPad2, 236 on iPad2Tab, and 170 on the phones.
        return everywhere(170).pads(padRows[(slot - 1) / 4]).tabs(tabRows[(slot - 1) / 4]);
    }
};

} // namespace game
