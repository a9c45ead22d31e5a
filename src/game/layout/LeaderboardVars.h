#pragma once

#include "game/layout/Metric.h"

namespace game {

struct LeaderboardVars {
    /// The panel is as wide on one phone as on another.
    static constexpr auto x = [](double value) { return phoneX(value).noTabs(); };
    static constexpr auto y = [](double value) { return down(value).noTabs(); };

    // Tab button and panel
    static constexpr Metric leaderboardButtonX = x(0), leaderboardButtonY = down(316);
    static constexpr Metric leaderboardButtonRollX = x(942), lbBaseX = x(-956);
    static constexpr Metric lbHeadingX = x(270), lbHeadingY = y(0);
    static constexpr Metric lbHeadingSize = y(56);
    static constexpr Metric lbHeadingWidth = x(400), lbHeadingHeight = y(70);

    // List window
    static constexpr Metric recX = x(300), recY = y(77);
    static constexpr Metric recWidth = x(630), recHeight = down(643).pads(560).tabs(410);

    // The first row, within the window
    static constexpr Metric playerOffsetY = y(81);
    static constexpr Metric playerImageOffset = y(3);
    static constexpr Metric dividerLineX = x(4), dividerLineY = y(6);
    static constexpr Metric rankBaseX = x(14), rankBaseY = y(14);
    static constexpr Metric rankTxtX = x(22), rankTxtY = y(19);
    static constexpr Metric rankTxtSize = y(36);
    static constexpr Metric rankTxtWidth = x(44), rankTxtHeight = y(44);
    static constexpr Metric picBaseX = x(84), picBaseY = y(13);
    static constexpr Metric playerNameX = x(158), playerNameY = y(19);
    static constexpr Metric playerNameSize = y(36);
    static constexpr Metric playerNameWidth = x(244), playerNameHeight = y(44);
    static constexpr Metric pointsX = x(404), pointsY = y(25);
    static constexpr Metric pointsSize = y(26);
    static constexpr Metric pointsWidth = x(80), pointsHeight = y(34);
    static constexpr Metric pointsValTxtX = x(488), pointsValWidth = x(124);

    // Own entry: beside the list on the phones, below it on the tablets
    static constexpr Metric selfRankBaseX = x(-11142).phones(-1125.45).pads(250);
    static constexpr Metric selfRankBaseY = down(140).pads(676).tabs(510);
    static constexpr Metric selfPicBaseX = x(77).pads(320), selfPicBaseY = down(290).pads(676).tabs(510);
    static constexpr Metric selfPicScaleX{1, 1, none, none, 2.37, 2.37, 2.75};
    static constexpr Metric selfPicScaleY{1, 1, none, none, 2.37, 2.37, 2.7};
    static constexpr Metric selfFrameOffset = kept(10, 0).noTabs();
    static constexpr Metric selfRankTxtX = x(101).pads(240), selfRankTxtY = down(147).pads(670).tabs(504);
    static constexpr Metric selfRankTxtWidth = x(100), selfRankTxtHeight = y(80);
    static constexpr Metric selfRankTxtSize = y(64);
    static constexpr Metric selfPlayerNameX = x(31).pads(390);
    static constexpr Metric selfPlayerNameY = down(464).pads(680).tabs(514);
    static constexpr Metric selfPlayerNameSize = y(44);
    static constexpr Metric selfPlayerNameWidth = x(240), selfPlayerNameHeight = y(56);
    static constexpr Metric selfPointsX = x(41).pads(570), selfPointsY = down(540).pads(660).tabs(498);
    static constexpr Metric selfPointsHeight = y(46);
    static constexpr Metric selfPointsSize = y(34);
    static constexpr Metric selfPointsValTxtX = x(41).pads(570), selfPointsValWidth = x(220);
    static constexpr Metric selfPointsValTxtY = down(595).pads(706).tabs(538);
};

} // namespace game
