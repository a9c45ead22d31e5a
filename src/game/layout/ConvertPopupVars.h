/*
 * Places the parts of the coin conversion popup. Each x goes through wideStageX, which takes 88
 * off on the narrower stages: the base's 302 becomes 214. All parts shift together, so the gaps
 * between them stay the same.
 */
#pragma once

#include "game/layout/Metric.h"

namespace game {

struct ConvertPopupVars {
    /// The popup within its host. The rest is in the popup's own coordinates.
    static constexpr Metric globalX = across(-30), globalY = down(-50);
    static constexpr Metric popupBaseX = wideStageX(302), popupBaseY = kept(150);

    // The rate and the two amounts
    static constexpr Metric convertMessageTxtX = wideStageX(400), convertMessageTxtY = kept(240);
    static constexpr Metric convertMessageTxtWidth = kept(428), convertMessageTxtHeight = kept(30);
    static constexpr Metric convertMessageTxtSize = kept(25);

    static constexpr Metric coinBlcTxtX = wideStageX(398), coinBlcTxtY = kept(400);
    static constexpr Metric coinBlcTxtWidth = kept(115), coinBlcTxtHeight = kept(65);
    static constexpr Metric coinBlcTxtSize = kept(30);

    // The chips amount stands 300 to the right of the coins amount, with the same y and box size,
    // so the two should be changed as a pair.
    static constexpr Metric chipsBlsTxtX = wideStageX(698), chipsBlsTxtY = kept(400);
    static constexpr Metric chipsBlsTxtWidth = kept(115), chipsBlsTxtHeight = kept(65);
    static constexpr Metric chipsBlsTxtSize = kept(30);

    // The button
    static constexpr Metric convertBtnX = wideStageX(476), convertBtnY = kept(480);
    // The caption is added beside the button, not inside it, so it must be moved along with it. It
    // stands 12 right and 10 down from the button's corner.
    static constexpr Metric convertBtnTxtX = wideStageX(488), convertBtnTxtY = kept(490);
    static constexpr Metric convertBtnTxtWidth = kept(230), convertBtnTxtHeight = kept(33);
    static constexpr Metric convertBtnTxtSize = kept(30);

    // The check box
    static constexpr Metric checkBoxX = wideStageX(413), checkBoxY = kept(540);
    static constexpr Metric checkBoxSize = kept(34);
    // The box ends at 413 + 34 = 447, which leaves a gap of 13 before its label.
    static constexpr Metric checkBoxLblX = wideStageX(460), checkBoxLblY = kept(540);
    static constexpr Metric checkBoxLblWidth = kept(360), checkBoxLblHeight = kept(30);
    static constexpr Metric checkBoxLblSize = kept(25);
};

} // namespace game
