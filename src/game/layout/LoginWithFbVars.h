#pragma once

#include "game/layout/Metric.h"

namespace game {

/// Relative to the panel.
struct LoginWithFbVars {
    static constexpr Metric loginFBHeaderX = across(0).noTabs(), loginFBHeaderY = down(0).noTabs();
    static constexpr Metric loginFBHeaderWidth = across(388.8).phonesAlike().noTabs();
    static constexpr Metric loginFBHeaderHeight = down(46).phonesAlike().noTabs();
    static constexpr Metric loginFBHeaderSize = down(36).phonesAlike().noTabs();

    static constexpr Metric whyX = across(0).noTabs(), whyY = down(46).phonesAlike().noTabs();
    static constexpr Metric whyWidth = across(388.8).phonesAlike().noTabs();
    static constexpr Metric whyHeight = down(38).phonesAlike().noTabs();
    static constexpr Metric whySize = down(30).phonesAlike().noTabs();

    static constexpr Metric messageX = across(10.4).phonesAlike().noTabs();
    static constexpr Metric messageY = down(92).phonesAlike().noTabs();
    static constexpr Metric messageWidth = across(368).phonesAlike().noTabs();
    static constexpr Metric messageHeight = down(145).phonesAlike().noTabs();
    static constexpr Metric messageSize = down(24).phonesAlike().noTabs();

    static constexpr Metric fbLoginX = across(44.4).phonesAlike().noTabs();
    static constexpr Metric fbLoginY = down(250).phonesAlike().noTabs();
    static constexpr Metric fbLoginSize = down(20).phonesAlike().noTabs();
};

} // namespace game
