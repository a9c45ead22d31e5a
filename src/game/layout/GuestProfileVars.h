#pragma once

#include "game/layout/Metric.h"

namespace game {

/// The guest profile editor, in its own coordinates unless said otherwise.
struct GuestProfileVars {
    // The editor
    static constexpr Metric globalPosX = across(60), globalPosY = down(40);
    static constexpr Metric popupBaseX = across(94).noTabs(), popupBaseY = down(60).noTabs();

    // Avatars
    static constexpr Metric profileImageX = across(267.5).noTabs(), profileImageY = down(216).noTabs();
    static constexpr Metric profileImageOffsetX = across(129).noTabs();
    static constexpr Metric profileImageScale = everywhere(0.78).noTabs();
    static constexpr Metric imageFrameX = across(261.5).noTabs(), imageFrameY = down(210).noTabs();
    /// The marker, from its avatar.
    static constexpr Metric tickX = across(-12.5).noTabs(), tickY = down(-12.5).noTabs();
    static constexpr Metric tickScale = everywhere(1.3).noTabs();

    // The name
    static constexpr Metric nameBaseX = across(379).noTabs(), nameBaseY = down(415).noTabs();
    /// The name field, on the stage.
    static constexpr Metric searchTxtBaseX = across(450), searchTxtBaseY = down(460);
    static constexpr Metric enterNameTxtX = across(206).noTabs(), enterNameTxtY = nameBaseY;
    static constexpr Metric enterNameTxtWidth = across(172).noTabs();
    static constexpr Metric enterNameTxtSize = down(32).noTabs();
    static constexpr Metric enterInstrTxtX = across(788).noTabs(), enterInstrTxtY = nameBaseY;
    static constexpr Metric enterInstrTxtWidth = across(200).noTabs();
    static constexpr Metric selectPicTxtHeight = down(46).noTabs();
    static constexpr Metric selectPicTxtSize = down(26).noTabs();

    // Buttons
    static constexpr Metric skipX = across(379).noTabs(), skipY = down(482).noTabs();
    static constexpr Metric saveX = across(591).noTabs(), saveY = skipY;
};

} // namespace game
