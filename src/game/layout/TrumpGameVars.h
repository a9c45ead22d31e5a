/*
 * Lays out a card game's table as compile-time constants: the title, the holders and the win along
 * the bottom, the deck and the table cards, and a chart of seven prize rows. A prize row is put
 * together from the two arrays by one shared index, while the chart's other places are single
 * values.
 */
#pragma once

#include "game/layout/Metric.h"

namespace game {

struct TrumpGameVars {
    // Title
    static constexpr Metric bannerX = across(440), bannerY = down(6.2);
    static constexpr Metric bannerScaleY = everywhere(0.8);
    // Start and width go together to centre the title: 522.65 plus half of 234.7 is 640. A new
    // width needs a new start.
    static constexpr Metric bannerTxtX = across(522.65), bannerTxtY = down(2);
    static constexpr Metric bannerTxtWidth = kept(234.7), bannerTxtHeight = down(46);
    static constexpr Metric bannerTxtSize = down(34);

    // Holders, boxes and the win
    static constexpr Metric foundCardsX = across(410), foundCardsY = down(555);
    static constexpr Metric chartBaseX = across(116.65), chartBaseY = down(532.3);
    static constexpr Metric winBaseX = across(850), winBaseY = down(532.3);

    static constexpr Metric winLableTxtX = across(930), winLableTxtY = down(525);
    static constexpr Metric winLableTxtWidth = kept(90), winLableTxtHeight = down(90);
    static constexpr Metric winLableTxtSize = down(90);
    static constexpr Metric winAmtTxtX = across(880), winAmtTxtY = down(630);
    static constexpr Metric winAmtTxtWidth = kept(199), winAmtTxtHeight = down(60);
    static constexpr Metric winAmtTxtSize = down(50);

    // Deck and table
    static constexpr Metric startX = across(639.95), startY = down(292.9);
    static constexpr Metric deckOffset = kept(1);
    static constexpr Metric tabCardsX = across(128), tabCardsY = down(60.85);
    static constexpr Metric tabCardsOffset = kept(5);

    // Prize rows
    /// By prize row.
    static constexpr std::array winLevelX{across(143.55),
                                          across(149.6),
                                          across(148.2),
                                          across(139.5),
                                          across(138.85),
                                          across(139.45),
                                          across(138.9).tabs(111.5).on(Profile::iPad3Tab, 222.5)};
    // Must keep as many entries as `winLevelX`, since the same row number picks from both. The
    // rows are 24.05 apart, the last 24.15, so take the Y from here instead of multiplying a step.
    // The text boxes, 26 high, reach about two units into the next row.
    static constexpr std::array winLevelY{down(533.55), down(557.6), down(581.65), down(605.7),
                                          down(629.75), down(653.8), down(677.95)};
    static constexpr Metric prizeAmt1X = across(267.8);
    /// The height is the font size too.
    static constexpr Metric winLevelWidth = kept(86.4), winLevelHeight = down(26);
    static constexpr Metric arrowOffsetX = kept(25), arrowOffsetY = down(24);
    static constexpr Metric chipIconX = across(250), chipIconY = down(539.8);
};

} // namespace game
