#pragma once

#include "game/layout/Metric.h"

namespace game {

/// The strip scrolls on the phones, so all three lay it out alike.
constexpr Metric stripX(double value) {
    return across(value).phonesAlike();
}
constexpr Metric stripY(double value) {
    return down(value).phonesAlike();
}

/// Both pay tables. A row with "ZuVir" in its name takes its namesake's place in the buddies' room.
struct PaytableVars {
    // What stays put
    static constexpr Metric homeBtnX = stripX(18), homeBtnY = stripY(10);
    static constexpr Metric roomNameTxtX = across(560), roomNameTxtY = down(25);
    static constexpr Metric roomNameTxtWidth = stripX(214), roomNameTxtHeight = stripY(51);
    static constexpr Metric roomNameTxtSize = stripY(40);
    static constexpr Metric allSymMsgTxtX = across(240), allSymMsgTxtY = down(670);
    static constexpr Metric allSymMsgTxtWidth = stripX(810), allSymMsgTxtHeight = stripY(38);
    static constexpr Metric allSymMsgTxtSize = stripY(30);

    // The cards that the symbols stand on; a line symbol's is placed from the symbol's corner
    static constexpr Metric featuresCardX = stripX(58), featuresCardY = stripY(102);
    /// The picture is three ends wide, and its middle third is stretched.
    static constexpr Metric featuresCardWidth = stripX(1042), featuresCardEnd = stripX(32);
    static constexpr Metric symbolCardOffsetX = stripX(-38), symbolCardOffsetY = stripY(-68);

    // Jackpot
    static constexpr Metric jackpotImageX = stripX(100), jackpotImageZuVirX = stripX(150);
    static constexpr Metric jackpotImageY = stripY(144);
    static constexpr Metric jackpotImageScaleX{0.95, 0.95, 0.95, 0.95, 1.5, 1.5, 1.5};
    static constexpr Metric jackpotImageScaleY = jackpotImageScaleX;
    static constexpr Metric jackpotMsgTxtX = stripX(90), jackpotMsgTxtZuVirX = stripX(140);
    static constexpr Metric jackpotMsgTxtY = down(400), jackpotMsgTxtSize = stripY(30);
    static constexpr Metric jackpotMsgTxtWidth = stripX(232.15), jackpotMsgTxtHeight = stripY(144);

    // Bonus; its heading gives all three their height and size
    static constexpr Metric bonusTxtX = stripX(394), bonusTxtY = stripY(118), bonusTxtWidth = stripX(127);
    static constexpr Metric bonusTxtHeight = stripY(53), bonusTxtSize = stripY(40);
    static constexpr Metric multiplyerBonusImageX = stripX(388), multiplyerBonusImageY = stripY(170);
    static constexpr Metric bonusMsgTxtX = stripX(350.3), bonusMsgTxtY = down(370);
    static constexpr Metric bonusMsgTxtWidth = stripX(207.8), bonusMsgTxtHeight = stripY(179);
    static constexpr Metric bonusMsgTxtSize = stripY(30);

    // Scatter
    static constexpr Metric scatterTxtX = stripX(647.6), scatterTxtY = down(119),
                            scatterTxtWidth = stripX(150);
    static constexpr Metric scatterTxtZuVirX = stripX(517), scatterTxtZuVirY = down(119);
    static constexpr Metric multiplyerScatterImageX = stripX(640), multiplyerScatterImageY = stripY(170);
    static constexpr Metric multiplyerScatterImageZuVirX = stripX(510);
    static constexpr Metric multiplyerScatterImageZuVirY = stripY(170);
    static constexpr Metric multiplyerScatterX = stripX(624), multiplyerScatterY = down(370);
    static constexpr Metric multiplyerScatterZuVirX = stripX(494), multiplyerScatterZuVirY = down(370);
    static constexpr Metric multiplyerScatterWidth = stripX(250), multiplyerScatterHeight = stripY(25);
    static constexpr Metric scatterMsgTxtX = stripX(580), scatterMsgTxtY = down(430);
    static constexpr Metric scatterMsgTxtZuVirX = stripX(450), scatterMsgTxtZuVirY = down(390);
    static constexpr Metric scatterMsgTxtWidth = stripX(260), scatterMsgTxtHeight = stripY(208);
    static constexpr Metric scatterMsgTxtSize = stripY(20);

    // Wild
    static constexpr Metric wildTxtX = stripX(921.45), wildTxtY = stripY(118.15), wildTxtWidth = stripX(80);
    static constexpr Metric wildTxtZuVirX = stripX(791);
    static constexpr Metric wildTxtZuVirY = stripY(118.15).tabs(260).on(Profile::iPad3Tab, 600);
    static constexpr Metric multiplyerWildImageX = stripX(891.2), multiplyerWildImageY = stripY(170);
    static constexpr Metric multiplyerWildImageZuVirX = stripX(761), multiplyerWildImageZuVirY = stripY(170);
    static constexpr Metric wildMsgTxtX = stripX(848.25), wildMsgTxtY = down(370);
    static constexpr Metric wildMsgTxtZuVirX = stripX(718.25), wildMsgTxtZuVirY = down(370);
    static constexpr Metric wildMsgTxtWidth = stripX(226.6), wildMsgTxtHeight = stripY(108);
    static constexpr Metric wildMsgTxtSize = stripY(30);

    // The symbols that pay on a line, and their pays
    static constexpr Metric paytableElementScaleX{0.55, 0.55, 0.55, 0.55, 1, 1, 1};
    static constexpr Metric paytableElementScaleY = paytableElementScaleX;
    static constexpr Metric lineOffsetX = stripX(35), distBetweenLines = stripY(30);
    static constexpr Metric fourSymboledOffsetY = down(300), threeSymboledOffsetY = down(265);
    static constexpr Metric multiplyerWidth = stripX(250), multiplyerHeight = stripY(25);
    static constexpr Metric multiplyerFontSize = stripY(25);

    static constexpr int slotCount = 12;

    /// Slots count from 1: one row on the phones, three rows of four on the tablets.
    static constexpr Metric symbolImgX(int slot) {
        constexpr double row[slotCount]{1143,   1394, 1646, 1887, 2149, 2400,
                                        2652.4, 2904, 3155, 3407, 3659, 3911};
        constexpr double padColumns[]{421, 576, 731, 886}, tabColumns[]{458, 583.5, 709, 835};
        if (slot < 1 || slot > slotCount)
            return {};
        return everywhere(row[slot - 1]).pads(padColumns[(slot - 1) % 4]).tabs(tabColumns[(slot - 1) % 4]);
    }
    static constexpr Metric symbolImgY(int slot) {
        constexpr double padRows[]{75, 295, 515}, tabRows[]{59.5, 236, 412.5};
        if (slot < 1 || slot > slotCount)
            return {};
        return everywhere(170).pads(padRows[(slot - 1) / 4]).tabs(tabRows[(slot - 1) / 4]);
    }
};

} // namespace game
