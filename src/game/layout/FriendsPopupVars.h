#pragma once

#include "game/layout/Metric.h"

namespace game {

/// The friends popup's grid and the invite popup's tagline, in the popup's coordinates.
struct FriendsPopupVars {
    /// A row that the iPhones have no use for, and hold only fillers in.
    static constexpr auto filled = [](Metric row) {
        return row.on(Profile::iPhone1, 838).on(Profile::iPhone2, 1676).noTabs();
    };

    // Base, badge and title, which every popup of the menu bar has in the same places
    static constexpr Metric popupbaseX = across(84).noTabs(), popupbaseY = down(0).noTabs();
    /// The band of the base that holds the badge and the title.
    static constexpr Metric popupbaseBand = down(72).noTabs();
    static constexpr Metric popupBadgeX = across(100), popupBadgeY = down(6);
    static constexpr Metric playerNameX = across(180), playerNameY = down(15);
    static constexpr Metric playerNameWidth = kept(680).noTabs(), playerNameHeight = kept(41, 41.5).noTabs();
    static constexpr Metric playerNameSize = kept(35).phones(44).noTabs();

    // The list base and the grid's window: its corner on the stage, and how much smaller it is than the base
    static constexpr Metric abovebaseX = across(95).noTabs(), abovebaseY = down(85).noTabs();
    static constexpr Metric recX = across(190), recY = down(175);
    static constexpr Metric recOffsetX = kept(55, 10).phones(10).noTabs(), recOffsetY = kept(12).noTabs();

    // The grid. Tile, picture and name share its pitches, and are offset from the corner of their cell.
    static constexpr Metric columns = everywhere(4).on(Profile::iPad2, 5).on(Profile::iPad3, 5);
    static constexpr Metric tabX = across(140), tabY = down(95);
    static constexpr Metric tabOffsetCol = kept(220, 150).noTabs(), tabOffsetRow = kept(235, 165).noTabs();
    static constexpr Metric tabOffsetY = kept(2).noTabs();
    static constexpr Metric friendsPicOffsetX = kept(41, 29).noTabs();
    static constexpr Metric friendsPicOffsetY = kept(55, 39).noTabs();
    static constexpr Metric friendsPicOffsetCol = tabOffsetCol, friendsPicOffsetRow = tabOffsetRow;
    static constexpr Metric FriendsNameOffsetCol = tabOffsetCol, FriendsNameOffsetRow = tabOffsetRow;
    static constexpr Metric FriendsNameOffsetY = kept(165, 115).phones(160).noTabs();
    static constexpr Metric FriendsNameWidth = kept(177, 130).phones(176.8).noTabs();
    static constexpr Metric FriendsNameHeight = kept(36, 23).noTabs();
    static constexpr Metric FriendsNameSize = kept(28, 30).noTabs();

    // The level, from the corner of the tile
    static constexpr Metric levelNoTxtX = kept(60, 38).phones(58.45).noTabs();
    static constexpr Metric levelNoTxtY = kept(6, 5).noTabs();
    static constexpr Metric levelNoTxtWidth = kept(50).phones(64.2).noTabs();
    static constexpr Metric levelNoTxtHeight = kept(30).phones(45).noTabs();
    static constexpr Metric levelNoTxtSize = kept(36, 25).noTabs();

    // The tagline
    static constexpr Metric taglineTxtX = filled(across(300)), taglineTxtY = filled(down(120));
    static constexpr Metric taglineTxtWidth = kept(600, 500).phones(500).noTabs();
    static constexpr Metric taglineTxtHeight = filled(kept(30));
    static constexpr Metric taglineTxtSize = filled(kept(20));

    /// What a guest gets in all three social popups: the login panel, enlarged, between two pictures.
    static constexpr Metric loginScale = everywhere(1.25).noTabs();
    static constexpr Metric leftBenefitsX = across(114).noTabs(), rightBenefitsX = across(798).noTabs();
    static constexpr Metric benefitsY = down(91).noTabs();

    // Numbers that place nothing
    static constexpr Metric friendLvlWidth = kept(100).noTabs(), friendLvlHeight = kept(100).noTabs();
    static constexpr Metric friendLvlSize = filled(kept(90));
    static constexpr Metric friendLvlOffsetCol = filled(kept(165)), friendLvlOffsetRow = filled(kept(84));
    static constexpr Metric friendLvlOffsetY = filled(kept(87));
    static constexpr Metric touchEndDistance1 = kept(100).noTabs();
    static constexpr Metric touchEndDistance2 = filled(kept(200));
    static constexpr Metric touchEndDistance3 = filled(kept(300));
    static constexpr Metric scrollLowerLimitOffset = kept(10).noTabs();
    static constexpr Metric biggSpriteOffsetY = kept(190, 165).noTabs();
};

} // namespace game
