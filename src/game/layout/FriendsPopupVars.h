#pragma once

#include "game/layout/CentredRows.h"

namespace game {

/// The friends popup's grid and the invite popup's tagline, in the popup's coordinates.
struct FriendsPopupVars {
    // Base, badge and title, which every popup of the menu bar has in the same places
    static constexpr Metric popupbaseX = across(84).noTabs(), popupbaseY = down(0).noTabs();
    static constexpr Metric popupBadgeX = across(100), popupBadgeY = down(6);
    static constexpr Metric playerNameX = across(180), playerNameY = down(15);
    static constexpr Metric playerNameWidth = kept(680).noTabs();
    static constexpr Metric playerNameHeight = everywhere(41).pads(41.5).noTabs();
    static constexpr Metric playerNameSize = kept(35).phones(44).noTabs();

    // The list base and the grid's window: its corner on the stage, and how much smaller it is than the base
    static constexpr Metric abovebaseX = across(95).noTabs(), abovebaseY = down(85).noTabs();
    static constexpr Metric recX = across(190), recY = down(175);
    static constexpr Metric recOffsetX = everywhere(55).phones(10).pads(10).noTabs();
    static constexpr Metric recOffsetY = kept(12).noTabs();

    // The grid. Tile, picture and name share its pitches, and are offset from the corner of their cell.
    static constexpr Metric columns = everywhere(4).on(Profile::iPad2, 5).on(Profile::iPad3, 5);
    static constexpr Metric tabX = across(140), tabY = down(95);
    static constexpr Metric tabOffsetCol = everywhere(220).pads(150).noTabs();
    static constexpr Metric tabOffsetRow = everywhere(235).pads(165).noTabs();
    static constexpr Metric tabOffsetY = kept(2).noTabs();
    static constexpr Metric friendsPicOffsetX = everywhere(41).pads(29).noTabs();
    static constexpr Metric friendsPicOffsetY = everywhere(55).pads(39).noTabs();
    static constexpr Metric FriendsNameOffsetY = everywhere(165).phones(160).pads(115).noTabs();
    static constexpr Metric FriendsNameWidth = everywhere(177).phones(176.8).pads(130).noTabs();
    static constexpr Metric FriendsNameHeight = everywhere(36).pads(23).noTabs();
    static constexpr Metric FriendsNameSize = everywhere(28).pads(30).noTabs();

    // The level, from the corner of the tile
    static constexpr Metric levelNoTxtX = everywhere(60).phones(58.45).pads(38).noTabs();
    static constexpr Metric levelNoTxtY = everywhere(6).pads(5).noTabs();
    static constexpr Metric levelNoTxtWidth = kept(50).phones(64.2).noTabs();
    static constexpr Metric levelNoTxtHeight = kept(30).phones(45).noTabs();
    static constexpr Metric levelNoTxtSize = everywhere(36).pads(25).noTabs();

    // The tagline. The iPhones have no use for it, and only fillers.
    static constexpr Metric taglineTxtX{240, 480, none, none, 838, 1676, 300};
    static constexpr Metric taglineTxtY{128, 256, none, none, 838, 1676, 120};
    static constexpr Metric taglineTxtWidth = everywhere(600).phones(500).pads(500).noTabs();
    static constexpr Metric taglineTxtHeight{30, 60, none, none, 838, 1676, 30};
    static constexpr Metric taglineTxtSize{20, 40, none, none, 838, 1676, 20};

    /// What a guest gets in all three social popups: the login panel, enlarged, between two pictures.
    static constexpr Metric loginScale = everywhere(1.25).noTabs();
    static constexpr Metric leftBenefitsX = across(114).noTabs(), rightBenefitsX = across(798).noTabs();
    static constexpr Metric benefitsY = down(91).noTabs();
};

} // namespace game
