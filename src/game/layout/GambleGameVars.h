#pragma once

#include "game/layout/Metric.h"

namespace game {

struct GambleGameVars {
    // Background, strip and card
    static constexpr Metric bgX = across(0);

    /// The window through which the strip of cards shows, and the strip's place before it moves. The
    /// window is centred on the card that is turned, and wide enough for it and two whole cards each side.
    static constexpr Metric recX = across(197), recY = down(133);
    static constexpr Metric recWidth = across(913), recHeight = down(240);
    static constexpr Metric reelRowX = across(-865), reelRowY = down(142);
    static constexpr Metric distanceBWreels = across(185);
    static constexpr Metric cardBtnX = across(579), cardBtnY = down(142);

    /// On the card's face. The second suit mark is turned half a turn about its corner.
    static constexpr Metric numTxtX = across(30), numTxtY = down(30);
    static constexpr Metric numTxtWidth = across(87), numTxtHeight = down(124);
    static constexpr Metric numTxtSize = down(80);
    static constexpr Metric symX = across(3.5), symY = down(4);
    static constexpr Metric sym1X = across(145), sym1Y = down(185);

    // Texts
    static constexpr Metric winAmtTxtX = across(520), winAmtTxtY = down(63);
    static constexpr Metric winAmtTxtWidth = across(239), winAmtTxtHeight = down(51);
    static constexpr Metric winAmtTxtSize = down(40);

    static constexpr Metric messageTxtX = across(366), messageTxtY = down(391);
    static constexpr Metric messageTxtWidth = across(564), messageTxtHeight = down(39);
    static constexpr Metric messageTxtSize = down(30);
    /// How far to the right the message starts its slide, and where it ends.
    static constexpr Metric msgOffseetX1 = across(436);
    static constexpr Metric msgOffseetX2 = across(356);

    // Buttons and the bet
    static constexpr Metric highBtnX = across(662), highBtnY = down(435);
    static constexpr Metric lowBtnX = across(435), lowBtnY = down(435);

    static constexpr Metric chipsStackX = across(500), chipsStackY = down(350);
    static constexpr Metric betAmtTxtX = across(540), betAmtTxtY = down(350);
    static constexpr Metric betAmtTxtWidth = across(222), betAmtTxtHeight = down(40);
    static constexpr Metric betAmtTxtSize = down(25);

    static constexpr Metric giveUpBtnX = across(7.5), giveUpBtnY = down(7.5);
    /// The action button, and the size of its label.
    static constexpr Metric goOnBtnX = across(466), goOnBtnY = down(435);
    static constexpr Metric giveUpBtnSize = down(40);
};

} // namespace game
