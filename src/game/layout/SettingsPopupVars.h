#pragma once

#include "game/layout/ProfilePopupVars.h"

namespace game {

struct SettingsPopupVars {
    // The base
    static constexpr Metric profileBaseX = ProfilePopupVars::profileBaseX;
    static constexpr Metric profileBaseY = ProfilePopupVars::profileBaseY;

    // About the player and the game
    static constexpr Metric userSumLableX = across(116).noTabs(), userSumLableY = down(98).noTabs();
    static constexpr Metric userSumLableWidth = across(280).noTabs(), userSumLableHeight = down(32).noTabs();
    static constexpr Metric userSumLableSize = down(26).noTabs();
    static constexpr Metric vedovoIdX = userSumLableX, vedovoIdY = down(130).noTabs();
    static constexpr Metric vedovoIdWidth = userSumLableWidth, vedovoIdHeight = down(38).noTabs();
    static constexpr Metric vedovoIdSize = down(30).noTabs();
    static constexpr Metric developedByX = userSumLableX, developedByY = down(198).noTabs();
    static constexpr Metric developedByWidth = userSumLableWidth, developedByHeight = down(222).noTabs();
    static constexpr Metric developedBySize = down(26).noTabs();
    static constexpr Metric supportX = across(146).noTabs(), supportY = down(428).noTabs();

    // The list
    /// The sheet beneath the list, as high as the base and level with it, below the title band.
    static constexpr Metric listBaseX = across(410).noTabs(), listBaseY = profileBaseY;
    /// The list's window on the stage, for a panel that stands where the menu bar puts it: inside the
    /// sheet, and as tall as five rows.
    static constexpr Metric recX = across(486), recY = down(171);
    static constexpr Metric recWidth = across(616.8).noTabs(), recHeight = down(400).noTabs();
    /// How much of a list stays in view at its end; the second is for the friends-to-reel picker.
    static constexpr Metric scrollHeight = down(300);
    static constexpr Metric scroll1Height = down(400);

    // The rows, in the list's own coordinates; the first lies `listMargin` below the window's top, so that
    // the list rests on whole rows at either end.
    static constexpr Metric listMargin = down(12).noTabs();
    static constexpr Metric lableX = across(26).noTabs(), lableY = down(155.7).noTabs();
    static constexpr Metric lableWidth = across(350).noTabs(), lableHeight = down(530).noTabs();
    static constexpr Metric lableSize = down(36).noTabs();
    /// Where the controls end, whatever their width.
    static constexpr Metric controlRight = across(592).noTabs();
    static constexpr Metric allowNotificationY = down(155.7).noTabs();
    static constexpr Metric backgroundMusicY = down(230.05).noTabs();
    static constexpr Metric gameSoundY = down(315).noTabs();
    static constexpr Metric rateGameY = down(395).noTabs();
    static constexpr Metric fbFanPageY = down(475).noTabs();
    static constexpr Metric anotherUserY = down(555).noTabs();
    static constexpr Metric recoTweetY = down(630).noTabs();
    /// Of the lettering on every text button.
    static constexpr Metric rateGameSize = down(30).noTabs();
};

} // namespace game
