#pragma once

#include "game/layout/ProfilePopupVars.h"

namespace game {

struct SettingsPopupVars {
    static constexpr Metric profileBaseX = ProfilePopupVars::profileBaseX,
                            profileBaseY = ProfilePopupVars::profileBaseY;

    /// The title, here and in every other popup of the menu bar.
    static constexpr Metric playerNameX = across(200), playerNameY = down(-28);
    static constexpr Metric playerNameWidth = across(600).noTabs(), playerNameHeight = down(62).noTabs();
    static constexpr Metric playerNameSize = down(46).noTabs();

    static constexpr Metric userSumLableX = across(116).noTabs(), userSumLableY = down(60).noTabs();
    static constexpr Metric userSumLableWidth = across(280).noTabs(), userSumLableHeight = down(32).noTabs();
    static constexpr Metric userSumLableSize = down(26).noTabs();
    static constexpr Metric vedovoIdX = userSumLableX, vedovoIdY = down(92).noTabs();
    static constexpr Metric vedovoIdWidth = userSumLableWidth, vedovoIdHeight = down(38).noTabs();
    static constexpr Metric vedovoIdSize = down(30).noTabs();
    static constexpr Metric developedByX = userSumLableX, developedByY = down(160).noTabs();
    static constexpr Metric developedByWidth = userSumLableWidth, developedByHeight = down(222).noTabs();
    static constexpr Metric developedBySize = down(26).noTabs();
    static constexpr Metric supportX = across(146).noTabs(), supportY = down(390).noTabs();

    /// The list's window on the stage, for a panel that stands where the menu bar puts it.
    static constexpr Metric recX = across(489), recY = down(131);
    static constexpr Metric recWidth = across(616.8).noTabs(), recHeight = down(463.1).noTabs();
    /// In the panel: the base ends here, and cuts the window short.
    static constexpr Metric listBottom = down(455).noTabs();
    /// How much of a list stays in view at its end; the second is for the friends-to-reel picker.
    static constexpr Metric scrollHeight = down(300), scroll1Height = down(400);

    /// The rows, in the list's own coordinates; the first lies `listMargin` below the window's top.
    static constexpr Metric listMargin = down(20).noTabs();
    static constexpr Metric lableX = across(24).noTabs(), lableY = down(155.7).noTabs();
    static constexpr Metric lableWidth = across(350).noTabs(), lableHeight = down(530).noTabs();
    static constexpr Metric lableSize = down(36).noTabs();
    /// Where the controls end, whatever their width.
    static constexpr Metric controlRight = across(592).noTabs();
    static constexpr Metric allowNotificationY = down(155.7).noTabs(),
                            backgroundMusicY = down(230.05).noTabs(), gameSoundY = down(315).noTabs();
    static constexpr Metric rateGameY = down(395).noTabs(), fbFanPageY = down(475).noTabs(),
                            anotherUserY = down(555).noTabs(), recoTweetY = down(630).noTabs();
    /// The mark at the window's right edge that shows where the list stands.
    static constexpr Metric thumbX = across(603).noTabs(), thumbWidth = across(6).noTabs();
    static constexpr Metric thumbInset = down(14).noTabs(), thumbHeight = down(220).noTabs();
    /// Of the lettering on every text button.
    static constexpr Metric rateGameSize = down(30).noTabs();
};

} // namespace game
