#pragma once

#include "game/layout/Metric.h"

namespace game {

struct ConvertPopupVars {
    /// The popup within its host. The rest is in the popup's own coordinates.
    static constexpr Metric globalX = across(-44), globalY = down(-124);
    static constexpr Metric popupBaseX = across(302), popupBaseY = down(150);

    static constexpr Metric convertMessageTxtX = across(400), convertMessageTxtY = down(240);
    static constexpr Metric convertMessageTxtWidth = across(428), convertMessageTxtHeight = down(30);
    static constexpr Metric convertMessageTxtSize = down(25);

    static constexpr Metric coinBlcTxtX = across(398), coinBlcTxtY = down(400);
    static constexpr Metric coinBlcTxtWidth = across(115), coinBlcTxtHeight = down(65);
    static constexpr Metric coinBlcTxtSize = down(30);

    static constexpr Metric chipsBlsTxtX = across(698), chipsBlsTxtY = down(400);
    static constexpr Metric chipsBlsTxtWidth = across(115), chipsBlsTxtHeight = down(65);
    static constexpr Metric chipsBlsTxtSize = down(30);

    static constexpr Metric convertBtnX = across(476), convertBtnY = down(480);
    static constexpr Metric convertBtnTxtX = across(488), convertBtnTxtY = down(490);
    static constexpr Metric convertBtnTxtWidth = across(230), convertBtnTxtHeight = down(33);
    static constexpr Metric convertBtnTxtSize = down(30);

    static constexpr Metric checkBoxX = across(413), checkBoxY = down(540), checkBoxSize = down(34);
    static constexpr Metric checkBoxLblX = across(460), checkBoxLblY = down(540);
    static constexpr Metric checkBoxLblWidth = across(360), checkBoxLblHeight = down(30);
    static constexpr Metric checkBoxLblSize = down(25);
};

} // namespace game
