#pragma once

#include "game/layout/Metric.h"

namespace game {

namespace picker {
/// On the phones the picker only moves with the middle of the stage, and keeps its size.
constexpr Metric x(double value) {
    return across(value).on(Profile::iPhone2, value - 72).on(Profile::iPhone1, value - 160);
}
constexpr Metric y(double value) {
    return down(value).phones(value - 60);
}
constexpr Metric size(double value) {
    return across(value).phonesAlike();
}
} // namespace picker

/// The friends-to-reel picker, and a friend's picture on a symbol wherever it shows.
struct FriendsToReelVars {
    /// The edge in pixels of the picture that is asked for.
    static constexpr Metric reelProfilePicSize{100, 150, 200, 400, 200, 200, 200};
    /// From the corner of a reel cell to that of its friend's picture, on both axes.
    static constexpr Metric friendsPicPickerOffsetIngame{20, 40, 18, 36, 18, 18, 23};
    static constexpr Metric frnPicScaleX = everywhere(1).on(Profile::iPhone2, 0.95),
                            frnPicScaleY = frnPicScaleX;
    /// The same from the corner of a pay symbol.
    static constexpr Metric friendsPicPickerOffset{10, 20, 10, 20, 15, 15, 19};

    // Texts and buttons
    static constexpr Metric elemSymbolTxtSize = picker::size(25);
    static constexpr Metric elemSymbolTxtX = picker::x(310).tabs(229.325), elemSymbolTxtY = picker::y(80);
    static constexpr Metric elemSymbolTxtWidth = picker::size(200), elemSymbolTxtHeight = picker::size(200);
    static constexpr Metric gameFriendsTxtX = picker::x(770), gameFriendsTxtY = picker::y(80);
    static constexpr Metric gameFriendsTxtWidth = picker::size(200), gameFriendsTxtHeight = picker::size(200);
    static constexpr Metric baseMsgTxtTxtX = picker::x(390), baseMsgTxtTxtY = picker::y(34);
    static constexpr Metric baseMsgTxtWidth = picker::size(500), baseMsgTxtHeight = picker::size(200);
    static constexpr Metric allSymMsgTxtX = picker::x(206), allSymMsgTxtY = picker::y(594);
    static constexpr Metric allSymMsgTxtWidth = picker::size(600), allSymMsgTxtHeight = picker::size(55);
    static constexpr Metric allSymMsgTxtSize = picker::size(24);
    /// The Done button.
    static constexpr Metric homeBtnX = picker::x(846), homeBtnY = picker::y(586);
    static constexpr Metric backToLobbyBtnX = picker::x(204), backToLobbyBtnY = picker::y(50);
    static constexpr Metric loginWithFbX = picker::x(676), loginWithFbY = picker::y(232);

    // Both windows
    static constexpr Metric maskRecWidth = picker::size(400), maskRecHeight = picker::size(355);

    // Symbol list
    static constexpr int wildSlot = 13;
    static constexpr Metric mask1RecX = picker::x(210), mask1RecY = picker::y(210);
    static constexpr Metric friendsToReelPicScale{0.55, 0.55, 0.55, 0.55, 0.84, 0.75, 0.75};
    static constexpr Metric friendsToReelSymbolScale{0.55, 0.55, 0.55, 0.55, 0.84, 0.8, 0.75};
    static constexpr Metric symbolImgTopX = picker::x(215).pads(88).tabs(134);
    static constexpr Metric symbolImgTopY = picker::y(216).pads(150).tabs(116);
    static constexpr Metric symbolCardOffset = picker::size(-4), symbolListMargin = picker::size(6);
    static constexpr Metric lineOffsetX = picker::size(20), distBetweenLines = picker::size(25);
    static constexpr Metric fourSymboledOffsetY = picker::size(200), threeSymboledOffsetY = picker::size(175);
    static constexpr Metric multiplyerWidth = picker::size(120), multiplyerHeight = picker::size(25);
    static constexpr Metric multiplyerFontSize = picker::size(22);

    /// Three to a row on the phones and four on the iPads. The wild's slot lies on the twelfth.
    static constexpr Metric symbolImgX(int slot) {
        if (slot < 1 || slot > wildSlot)
            return {};
        const int place = placeOf(slot);
        return picker::x(215 + place % 3 * 135).pads(88 + place % 4 * 110).tabs(134 + place % 4 * 88);
    }
    static constexpr Metric symbolImgY(int slot) {
        if (slot < 1 || slot > wildSlot)
            return {};
        constexpr double padRows[]{150, 307, 464.5}, tabRows[]{116, 242, 368};
        const int place = placeOf(slot), phoneRow = place / 3;
        return picker::y(216 + phoneRow * 252).pads(padRows[place / 4]).tabs(tabRows[place / 4]);
    }

    // Friends grid
    static constexpr Metric gridColumns = everywhere(3).on(Profile::iPad2, 4).on(Profile::iPad3, 4);
    static constexpr Metric maskRecX = picker::x(672), maskRecY = picker::y(210);
    static constexpr Metric tabOffsetCol = picker::size(135), tabOffsetRow = picker::size(135);
    static constexpr Metric tabOffsetY = picker::size(2);
    static constexpr Metric friendsPicOffsetX = picker::size(5), friendsPicOffsetY = picker::size(5);
    static constexpr Metric friendsPicOffsetCol = picker::size(135), friendsPicOffsetRow = picker::size(135);

private:
    static constexpr int placeOf(int slot) { return slot == wildSlot ? slot - 2 : slot - 1; }
};

} // namespace game
