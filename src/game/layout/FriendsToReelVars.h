#pragma once

#include "game/layout/Metric.h"

namespace game {

/// The friends-to-reel picker, and a friend's picture on a symbol wherever it shows.
struct FriendsToReelVars {
    /// On the phones the picker only moves with the middle of the stage, and keeps its size.
    static constexpr auto x = [](double value) { return centred(value, 72); };
    static constexpr auto y = [](double value) { return down(value).phones(value - 60); };

    // A friend's picture on a symbol
    /// The edge in pixels of the picture that is asked for.
    static constexpr Metric reelProfilePicSize{100, 150, 200, 400, 200, 200, 200};
    /// From the corner of a reel cell to that of its friend's picture, on both axes.
    static constexpr Metric friendsPicPickerOffsetIngame{20, 40, 18, 36, 18, 18, 23};
    static constexpr Metric frnPicScaleX = everywhere(1).on(Profile::iPhone2, 0.95);
    static constexpr Metric frnPicScaleY = frnPicScaleX;
    /// The same from the corner of a pay symbol.
    static constexpr Metric friendsPicPickerOffset{10, 20, 10, 20, 15, 15, 19};

    // Texts and buttons
    static constexpr Metric elemSymbolTxtSize = phoneX(25);
    static constexpr Metric elemSymbolTxtX = x(310).tabs(229.325), elemSymbolTxtY = y(80);
    static constexpr Metric elemSymbolTxtWidth = phoneX(200), elemSymbolTxtHeight = phoneX(200);
    static constexpr Metric gameFriendsTxtX = x(770), gameFriendsTxtY = y(80);
    static constexpr Metric gameFriendsTxtWidth = phoneX(200), gameFriendsTxtHeight = phoneX(200);
    static constexpr Metric baseMsgTxtTxtX = x(390), baseMsgTxtTxtY = y(34);
    static constexpr Metric baseMsgTxtWidth = phoneX(500), baseMsgTxtHeight = phoneX(200);
    static constexpr Metric allSymMsgTxtX = x(206), allSymMsgTxtY = y(594);
    static constexpr Metric allSymMsgTxtWidth = phoneX(600), allSymMsgTxtHeight = phoneX(55);
    static constexpr Metric allSymMsgTxtSize = phoneX(24);
    /// The Done button.
    static constexpr Metric homeBtnX = x(846), homeBtnY = y(586);
    static constexpr Metric backToLobbyBtnX = x(204), backToLobbyBtnY = y(50);
    static constexpr Metric loginWithFbX = x(676), loginWithFbY = y(232);

    // Both windows
    static constexpr Metric maskRecWidth = phoneX(400), maskRecHeight = phoneX(355);

    // Symbol list
    static constexpr int wildSlot = 13;
    static constexpr Metric mask1RecX = x(210), mask1RecY = y(210);
    static constexpr Metric friendsToReelPicScale{0.55, 0.55, 0.55, 0.55, 0.84, 0.75, 0.75};
    static constexpr Metric friendsToReelSymbolScale{0.55, 0.55, 0.55, 0.55, 0.84, 0.8, 0.75};
    static constexpr Metric symbolImgTopX = x(215).pads(88).tabs(134);
    static constexpr Metric symbolImgTopY = y(216).pads(150).tabs(116);
    static constexpr Metric symbolCardOffset = phoneX(-4);
    static constexpr Metric symbolListMargin = phoneX(6);
    static constexpr Metric lineOffsetX = phoneX(20), distBetweenLines = phoneX(25);
    static constexpr Metric fourSymboledOffsetY = phoneX(200);
    static constexpr Metric threeSymboledOffsetY = phoneX(175);
    static constexpr Metric multiplyerWidth = phoneX(120), multiplyerHeight = phoneX(25);
    static constexpr Metric multiplyerFontSize = phoneX(22);

    /// Three to a row on the phones and four on the iPads. The wild's slot lies on the twelfth.
    static constexpr Metric symbolImgX(int slot) {
        if (slot < 1 || slot > wildSlot)
            return {};
        const int place = placeOf(slot);
        return x(215 + place % 3 * 135).pads(88 + place % 4 * 110).tabs(134 + place % 4 * 88);
    }
    static constexpr Metric symbolImgY(int slot) {
        if (slot < 1 || slot > wildSlot)
            return {};
        constexpr double padRows[]{150, 307, 464.5}, tabRows[]{116, 242, 368};
        const int place = placeOf(slot), phoneRow = place / 3;
        return y(216 + phoneRow * 252).pads(padRows[place / 4]).tabs(tabRows[place / 4]);
    }

    // Friends grid
    static constexpr Metric gridColumns = everywhere(3).on(Profile::iPad2, 4).on(Profile::iPad3, 4);
    static constexpr Metric maskRecX = x(672), maskRecY = y(210);
    static constexpr Metric tabOffsetCol = phoneX(135), tabOffsetRow = phoneX(135);
    static constexpr Metric tabOffsetY = phoneX(2);
    static constexpr Metric friendsPicOffsetX = phoneX(5), friendsPicOffsetY = phoneX(5);
    static constexpr Metric friendsPicOffsetCol = phoneX(135), friendsPicOffsetRow = phoneX(135);

private:
    static constexpr int placeOf(int slot) { return slot == wildSlot ? slot - 2 : slot - 1; }
};

} // namespace game
