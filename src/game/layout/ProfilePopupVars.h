#pragma once

#include "game/layout/Metric.h"

namespace game {

/// The two profile cards, in the coordinates of a popup that stands at `popupX`, `popupY`.
struct ProfilePopupVars {
    /// Where the menu bar puts each of its popups.
    static constexpr Metric popupX = across(70), popupY = down(80);
    static constexpr Metric popupbaseX = across(84).noTabs(), popupbaseY = down(-40).noTabs();
    /// The badge's centre.
    static constexpr Metric popupBadgeX = across(142), popupBadgeY = down(5);
    static constexpr Metric profileBaseX = across(102).noTabs(), profileBaseY = down(48).noTabs();
    static constexpr Metric moreFriendsX = across(146).noTabs(), moreFriendsY = down(390).noTabs();

    static constexpr Metric profilePicScaleX = everywhere(1.2), profilePicScaleY = everywhere(1.2);
    /// The picture on the lobby's player card.
    static constexpr Metric profilePicScale1X = everywhere(1), profilePicScale1Y = everywhere(1);
    static constexpr Metric profileImage1X = across(172).noTabs(), profileImage1Y = down(78).noTabs();
    static constexpr Metric picFrameX = across(162).noTabs(), picFrameY = down(68).noTabs();

    static constexpr Metric pnameX = across(112), pnameY = down(260);
    static constexpr Metric pnameWidth = across(288).noTabs(), pnameHeight = down(74).noTabs();
    static constexpr Metric pnameSize = down(34).noTabs();

    static constexpr Metric levelLableX = across(190).noTabs(), levelLableY = down(338).noTabs();
    static constexpr Metric levelLableWidth = across(84).noTabs(), levelLableHeight = down(44).noTabs();
    static constexpr Metric levelLableSize = down(30).noTabs();
    static constexpr Metric levelValueX = across(268).noTabs(), levelValueY = levelLableY;
    static constexpr Metric levelValueWidth = across(60).noTabs(), levelValueHeight = levelLableHeight;
    static constexpr Metric levelValueSize = down(34).noTabs();

    static constexpr Metric progressFrameX = across(121).noTabs(), progressFrameY = down(400).noTabs();
    static constexpr Metric xpValX = progressFrameX, xpValY = progressFrameY;
    static constexpr Metric xpValWidth = across(270).noTabs(), xpValHeight = down(34).noTabs();
    static constexpr Metric xpValSize = down(22).noTabs();

    static constexpr Metric userSumLableX = across(420).noTabs(), userSumLableY = down(54).noTabs();
    static constexpr Metric userSumLableWidth = across(616).noTabs(), userSumLableHeight = down(60).noTabs();
    static constexpr Metric userSumLableSize = down(40).noTabs();

    /// Where a friend's card waits for its statistics.
    static constexpr Metric spinnerX = across(886).noTabs(), spinnerY = down(280).noTabs();

    /// The statistics: a column of labels and a column of values, in five rows.
    static constexpr Metric statLableX = across(476).noTabs(), statLableWidth = across(250).noTabs();
    static constexpr Metric statValueX = across(726).noTabs(), statValueWidth = across(286).noTabs();
    static constexpr Metric statHeight = down(56).noTabs(), statSize = down(32).noTabs();
    static constexpr std::array<Metric, 5> statY{down(122).noTabs(), down(187).noTabs(), down(252).noTabs(),
                                                 down(317).noTabs(), down(382).noTabs()};
};

} // namespace game
