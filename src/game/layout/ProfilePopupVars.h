#pragma once

#include "game/layout/FriendsPopupVars.h"

namespace game {

/// The two profile cards, in the coordinates of a popup that stands at `popupX`, `popupY`.
struct ProfilePopupVars {
    // The card
    /// Where the menu bar puts each of its popups.
    static constexpr Metric popupX = across(70), popupY = down(80);
    /// A friend's card covers the friends list exactly.
    static constexpr Metric profileBaseX = FriendsPopupVars::abovebaseX;
    static constexpr Metric profileBaseY = FriendsPopupVars::abovebaseY;
    static constexpr Metric moreFriendsX = across(170).noTabs(), moreFriendsY = down(430).noTabs();

    // The picture
    static constexpr Metric profilePicScaleX = everywhere(1.2), profilePicScaleY = everywhere(1.2);
    /// The picture on the lobby's player card.
    static constexpr Metric profilePicScale1X = everywhere(1), profilePicScale1Y = everywhere(1);
    static constexpr Metric profileImage1X = across(196).noTabs(), profileImage1Y = down(114).noTabs();
    static constexpr Metric picFrameX = across(186).noTabs(), picFrameY = down(104).noTabs();

    // Name, level and experience
    static constexpr Metric pnameX = across(112), pnameY = down(294);
    static constexpr Metric pnameWidth = across(336).noTabs(), pnameHeight = down(84).noTabs();
    static constexpr Metric pnameSize = down(34).noTabs();

    static constexpr Metric levelLableX = across(214).noTabs(), levelLableY = down(378).noTabs();
    static constexpr Metric levelLableWidth = across(84).noTabs(), levelLableHeight = down(44).noTabs();
    static constexpr Metric levelLableSize = down(30).noTabs();
    static constexpr Metric levelValueX = across(292).noTabs(), levelValueY = levelLableY;
    static constexpr Metric levelValueWidth = across(60).noTabs(), levelValueHeight = levelLableHeight;
    static constexpr Metric levelValueSize = down(34).noTabs();

    static constexpr Metric progressFrameX = across(145).noTabs(), progressFrameY = down(440).noTabs();
    static constexpr Metric xpValX = progressFrameX, xpValY = progressFrameY;
    static constexpr Metric xpValWidth = across(270).noTabs(), xpValHeight = down(34).noTabs();
    static constexpr Metric xpValSize = down(22).noTabs();

    // The summary
    static constexpr Metric userSumLableX = across(466).noTabs(), userSumLableY = down(92).noTabs();
    static constexpr Metric userSumLableWidth = across(572).noTabs(), userSumLableHeight = down(60).noTabs();
    static constexpr Metric userSumLableSize = down(40).noTabs();

    /// The statistics: a column of labels and a column of values, in five rows.
    static constexpr Metric statLableX = across(510).noTabs(), statLableWidth = across(230).noTabs();
    static constexpr Metric statValueX = across(740).noTabs(), statValueWidth = across(286).noTabs();
    static constexpr Metric statHeight = down(56).noTabs();
    static constexpr Metric statSize = down(32).noTabs();
    static constexpr std::array<Metric, 5> statY{down(156).noTabs(), down(220).noTabs(), down(284).noTabs(),
                                                 down(348).noTabs(), down(412).noTabs()};
};

} // namespace game
