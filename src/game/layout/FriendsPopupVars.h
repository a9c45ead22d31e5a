#pragma once

#include "game/layout/Metric.h"

namespace game {

/// The friends popup's grid and the invite popup's tagline, in the popup's coordinates. Base, badge and
/// title are those of every popup of the menu bar.
struct FriendsPopupVars {
    static constexpr Metric abovebaseX = across(102).noTabs(), abovebaseY = down(48).noTabs();

    /// The grid's window: its corner on the stage, and by how much it is smaller than the list base.
    static constexpr Metric recX = across(190), recY = down(134);
    static constexpr Metric recOffsetX = everywhere(55).phones(10).pads(10).noTabs();
    static constexpr Metric recOffsetY = everywhere(12).pads(12).noTabs();

    /// The grid. Tile, picture and name share its pitches, and are offset from the corner of their cell.
    static constexpr Metric columns = everywhere(4).on(Profile::iPad2, 5).on(Profile::iPad3, 5);
    static constexpr Metric tabX = across(151), tabY = down(58);
    static constexpr Metric tabOffsetCol = everywhere(220).pads(150).noTabs();
    static constexpr Metric tabOffsetRow = everywhere(235).pads(165).noTabs();
    static constexpr Metric tabOffsetY = everywhere(2).pads(2).noTabs();
    static constexpr Metric friendsPicOffsetX = everywhere(41).pads(29).noTabs();
    static constexpr Metric friendsPicOffsetY = everywhere(55).pads(39).noTabs();
    static constexpr Metric FriendsNameOffsetY = everywhere(165).phones(160).pads(115).noTabs();
    static constexpr Metric FriendsNameWidth = everywhere(177).phones(176.8).pads(130).noTabs();
    static constexpr Metric FriendsNameHeight = everywhere(36).pads(23).noTabs();
    static constexpr Metric FriendsNameSize = everywhere(28).pads(30).noTabs();

    /// From the corner of the tile.
    static constexpr Metric levelNoTxtX = everywhere(60).phones(58.45).pads(38).noTabs();
    static constexpr Metric levelNoTxtY = everywhere(6).pads(5).noTabs();
    static constexpr Metric levelNoTxtWidth = everywhere(50).phones(64.2).pads(50).noTabs();
    static constexpr Metric levelNoTxtHeight = everywhere(30).phones(45).pads(30).noTabs();
    static constexpr Metric levelNoTxtSize = everywhere(36).pads(25).noTabs();

    static constexpr Metric taglineTxtX = across(120).noTabs(), taglineTxtY = down(138).noTabs();
    static constexpr Metric taglineTxtWidth = everywhere(600).phones(500).pads(500).noTabs();
    static constexpr Metric taglineTxtHeight{30, 60, none, none, 838, 1676, 30};
    static constexpr Metric taglineTxtSize{20, 40, none, none, 838, 1676, 20};

    /// What a guest gets in all three social popups: the login panel, enlarged, on an illustrated ground.
    static constexpr Metric loginScale = everywhere(1.25);
};

} // namespace game
