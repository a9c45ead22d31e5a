/*
 * Lays out a popup with its pictures, buttons and texts. One pair of rows places the whole on the
 * stage and the rest count from it, so a change to that pair moves everything together. On the
 * tabs only that pair has a value, 0.
 */
#pragma once

#include "game/layout/Metric.h"

namespace game {

struct OutOfChipsVars {
    /// The popup on the stage. The rest is in the popup's own coordinates.
    static constexpr Metric globalX = kept(42).tabs(0), globalY = kept(0).tabs(0);

    // Pictures and buttons
    static constexpr Metric popupBodyX = wideStageX(253.5).noTabs(), popupBodyY = kept(82).noTabs();
    // Without a shift, `wideStageX` keeps 441.5 on AndroidP and iPhone2, takes off 88 for 353.5 on
    // iPhone1 and iPad2, and doubles that to 707 on iPad3.
    static constexpr Metric buyNowX = wideStageX(441.5).noTabs(), buyNowY = kept(535).noTabs();
    static constexpr Metric closeX = wideStageX(881).noTabs(), closeY = kept(271).noTabs();
    static constexpr Metric offerBaseX = wideStageX(784.5).noTabs(), offerBaseY = kept(98.5).noTabs();

    // Texts
    static constexpr Metric popupTitleX = wideStageX(474.5).noTabs(), popupTitleY = kept(196.5).noTabs();
    static constexpr Metric popupTitleWidth = kept(255).noTabs(), popupTitleHeight = kept(81.5).noTabs();
    static constexpr Metric popupTitleSize = kept(65).noTabs();

    static constexpr Metric offerAmtX = wideStageX(808.5).noTabs(), offerAmtY = kept(117.5).noTabs();
    static constexpr Metric offerAmtWidth = kept(90).noTabs(), offerAmtHeight = kept(75.5).noTabs();
    static constexpr Metric offerAmtSize = kept(60).noTabs();

    // This box starts 15.5 above the bottom of the amount's, which is at 117.5 + 75.5 = 193.
    static constexpr Metric freeTxtX = wideStageX(818.5).noTabs(), freeTxtY = kept(177.5).noTabs();
    static constexpr Metric freeTxtWidth = kept(73).noTabs(), freeTxtHeight = kept(51).noTabs();
    static constexpr Metric freeTxtSize = kept(40).noTabs();

    static constexpr Metric popupMsgX = wideStageX(489.5).noTabs(), popupMsgY = kept(337.5).noTabs();
    static constexpr Metric popupMsgWidth = kept(324).noTabs(), popupMsgHeight = kept(127).noTabs();
    static constexpr Metric popupMsgSize = kept(25).noTabs();
};

} // namespace game
