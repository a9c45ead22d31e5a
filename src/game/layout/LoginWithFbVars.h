/*
 * Places two headings, a message and a button one below the other in a panel, as compile-time
 * constants. The phones share each number, the iPads scale it to their stage, and the tabs have
 * none.
 */
#pragma once

#include "game/layout/Metric.h"

namespace game {

/// Relative to the panel.
struct LoginWithFbVars {
    // Headings
    static constexpr Metric loginFBHeaderX = phoneX(0).noTabs(), loginFBHeaderY = phoneY(0).noTabs();
    static constexpr Metric loginFBHeaderWidth = phoneX(388.8).noTabs();
    static constexpr Metric loginFBHeaderHeight = phoneY(46).noTabs();
    static constexpr Metric loginFBHeaderSize = phoneY(36).noTabs();

    static constexpr Metric whyX = phoneX(0).noTabs(), whyY = phoneY(46).noTabs();
    static constexpr Metric whyWidth = phoneX(388.8).noTabs(), whyHeight = phoneY(38).noTabs();
    static constexpr Metric whySize = phoneY(30).noTabs();

    // The list of benefits
    static constexpr Metric messageX = phoneX(10.4).noTabs(), messageY = phoneY(92).noTabs();
    // The 10.4 inset on the left leaves the same on the right: 10.4 + 368 + 10.4 is the headings'
    // 388.8.
    static constexpr Metric messageWidth = phoneX(368).noTabs(), messageHeight = phoneY(145).noTabs();
    static constexpr Metric messageSize = phoneY(24).noTabs();

    // The button
    static constexpr Metric fbLoginX = phoneX(44.4).noTabs(), fbLoginY = phoneY(250).noTabs();
    static constexpr Metric fbLoginSize = phoneY(20).noTabs();
};

} // namespace game
