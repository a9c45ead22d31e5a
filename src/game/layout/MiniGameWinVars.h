/*
 * Lays out a win popup with a title, an amount, a share box and a button. The x values move with
 * the stage's middle, while the y values and sizes keep their number, doubled on iPad3 apart from
 * one correction.
 */
#pragma once

#include "game/layout/Metric.h"

namespace game {

struct MiniGameWinVars {
    // Base, button and title
    static constexpr Metric popupBgX = centred(308).noTabs(), popupBgY = kept(123).noTabs();
    // From 482, `centred` gives 412 on iPhone2, 324 on iPhone1, 354 on iPad2 and 708 on iPad3.
    static constexpr Metric backToSlotsX = centred(482).noTabs(), backToSlotsY = kept(435).noTabs();

    static constexpr Metric titleX = centred(428).noTabs(), titleY = kept(260).noTabs();
    static constexpr Metric titleWidth = kept(425).noTabs(), titleHeight = kept(40).noTabs();
    static constexpr Metric titleSize = kept(30).noTabs();

    // The amount
    static constexpr Metric chipsX = centred(433).noTabs();
    static constexpr Metric chipsY = kept(317).on(Profile::iPad3, 630).noTabs();
    static constexpr Metric chipsRewardX = centred(493).noTabs(), chipsRewardY = kept(312).noTabs();
    static constexpr Metric chipsRewardWidth = kept(330).noTabs(), chipsRewardHeight = kept(72).noTabs();
    static constexpr Metric chipsRewardSize = kept(50).noTabs();

    // The share box
    static constexpr Metric checkBoxBtnX = centred(518).noTabs(), checkBoxBtnY = kept(515).noTabs();
    // The 860 replaces the 852 that `centred` gives iPad3, 2 * (554 - 128), so changing 554 alone
    // leaves that profile where it is.
    static constexpr Metric tickLabelTxtX = centred(554).on(Profile::iPad3, 860).noTabs();
    static constexpr Metric tickLabelTxtY = kept(515).noTabs();
    static constexpr Metric tickLabelTxtWidth = kept(220).noTabs(), tickLabelTxtHeight = kept(30).noTabs();
    static constexpr Metric tickLabelTxtSize = kept(25).noTabs();
};

} // namespace game
