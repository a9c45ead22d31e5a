#pragma once

#include "game/layout/Metric.h"

namespace game {

struct GenericPopupVars {
    // The popup and its button
    static constexpr Metric globalX = across(0).noTabs(), globalY = down(0).noTabs();
    static constexpr Metric popupBaseX = across(340).noTabs(), popupBaseY = down(170).noTabs();
    static constexpr Metric okButtonX = across(550).noTabs(), okButtonY = down(455).noTabs();

    // Texts
    static constexpr Metric headerTxtX = across(390).noTabs(), headerTxtY = down(186).noTabs();
    static constexpr Metric headerTxtWidth = across(500).noTabs(), headerTxtHeight = down(63).noTabs();
    static constexpr Metric headerTxtSize = down(40).noTabs();

    static constexpr Metric messageTxtX = across(422.5).noTabs(), messageTxtY = down(278).noTabs();
    static constexpr Metric messageTxtWidth = across(435).noTabs(), messageTxtHeight = down(158.5).noTabs();
    static constexpr Metric messageTxtSize = down(25).noTabs();
};

} // namespace game
