#pragma once

#include "game/layout/Metric.h"

namespace game {

/// What the lobby's menu bar adds to its buttons, and what its popups share.
struct PopupsVars {
    // Gift badge, within the gifts button
    static constexpr Metric shapeX = across(72), shapeY = down(14).pads(10).on(Profile::iPad3, 10).noTabs();
    static constexpr Metric giftLenTxtX = across(57), giftLenTxtY = down(-2);

    /// The box of each of the six captions.
    static constexpr Metric barTxtWidth = across(230).noTabs(), barTxtHeight = down(40).noTabs();
    static constexpr Metric inviteTxtWidth = barTxtWidth, inviteTxtHeight = barTxtHeight;
    static constexpr Metric sendTxtWidth = barTxtWidth, sendTxtHeight = barTxtHeight;
    static constexpr Metric friendsTxtWidth = barTxtWidth, friendsTxtHeight = barTxtHeight;
    static constexpr Metric requestsTxtWidth = barTxtWidth, requestsTxtHeight = barTxtHeight;
    static constexpr Metric loginTxtWidth = barTxtWidth, loginTxtHeight = barTxtHeight;
    static constexpr Metric settingTxtWidth = barTxtWidth, settingTxtHeight = barTxtHeight;

    /// A popup's frame on the stage, by which it zooms: a list within it may reach much further.
    static constexpr Metric popupCentreX = across(640), popupCentreY = down(340);
    static constexpr Metric popupWidth = across(972);
    static constexpr Metric closeBtnX = across(1082), closeBtnY = down(62);
    static constexpr Metric badgeScale{1, 1, 1, 1, 0.7, 0.7, 0.7};
};

} // namespace game
