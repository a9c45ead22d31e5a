#pragma once

#include "game/layout/Metric.h"

namespace game {

/// The gifts popup, and what the invite popup shares with it. Places are in the popup's coordinates unless
/// said otherwise; base, badge and title are those of every popup of the menu bar.
struct GiftPopupVars {
    // The tabs and the note beside them
    static constexpr Metric abovebaseX = across(102).noTabs(), abovebaseY = down(182).noTabs();
    static constexpr Metric navTabSendX = across(118).noTabs(), navTabSendY = down(128).noTabs();
    static constexpr Metric navTabAcceptX = across(330).noTabs(), navTabAcceptY = navTabSendY;
    static constexpr Metric sendGiftLblX = navTabSendX, sendGiftLblY = down(134).noTabs();
    static constexpr Metric AcceptGiftLblX = navTabAcceptX, AcceptGiftLblY = sendGiftLblY;
    static constexpr Metric tabLblWidth = across(210).noTabs(), tabLblHeight = down(46).noTabs();
    static constexpr Metric tabLblSize = down(32).noTabs();
    static constexpr Metric shareNoteMsgX = across(548).noTabs(), shareNoteMsgY = down(138).noTabs();
    static constexpr Metric shareNoteMsgWidth = across(484).tabs(500), shareNoteMsgHeight = down(36).noTabs();
    static constexpr Metric shareNoteMsgSize = down(28).noTabs();

    // The intro
    static constexpr Metric shareMsgX = across(170).noTabs(), shareMsgY = down(52).noTabs();
    static constexpr Metric shareMsgWidth = across(800).noTabs(), shareMsgHeight = down(66).noTabs();
    static constexpr Metric shareMsgSize = down(50).noTabs();
    static constexpr Metric giftCoinX = across(220).noTabs(), giftCoinY = down(186).noTabs();
    static constexpr Metric sendNowBtnX = across(440).noTabs(), sendNowBtnY = down(378).noTabs();
    static constexpr Metric sendNowMsgSize = down(40).noTabs();

    // Searching and sending
    static constexpr Metric searchBarX = across(112), searchBarY = down(58);
    /// On the stage.
    static constexpr Metric searchTxtX = across(234).tabs(354), searchTxtY = down(147).tabs(60);
    static constexpr Metric searchTxtWidth = across(370).tabs(200), searchTxtHeight = down(36);
    static constexpr Metric searchTxtSize = down(30);
    static constexpr Metric sendSelectedBtnX = across(556), sendSelectedBtnY = down(56);
    static constexpr Metric sendAllBtnX = across(798), sendAllBtnY = sendSelectedBtnY;
    /// Of the lettering on all three wide buttons.
    static constexpr Metric sendSelectedTxtSize = down(28);

    // Above the accept list
    static constexpr Metric acceptAllSendBtnX = sendAllBtnX.noTabs(),
                            acceptAllSendBtnY = sendAllBtnY.noTabs();
    static constexpr Metric maxAcceptLimitTxtX = across(548).noTabs(), maxAcceptLimitTxtY = down(64).noTabs();
    static constexpr Metric maxAcceptLimitTxtWidth = across(240).noTabs();
    static constexpr Metric maxAcceptLimitTxtHeight = down(40).noTabs();
    static constexpr Metric maxAcceptLimitTxtSize = down(23).noTabs();
    static constexpr Metric convertBaseX = across(112).noTabs(), convertBaseY = down(56).noTabs();
    static constexpr Metric smallCoinX = across(118).noTabs(), smallCoinY = down(61).noTabs();
    static constexpr Metric coinBlxTxtX = across(168).noTabs(), coinBlxTxtY = down(62).noTabs();
    static constexpr Metric coinBlxTxtWidth = across(142).noTabs(), coinBlxTxtHeight = down(44).noTabs();
    static constexpr Metric coinBlxTxtSize = down(34).noTabs();
    static constexpr Metric convertBtnX = across(314).noTabs(), convertBtnY = down(56).noTabs();
    static constexpr Metric convertBtnTxtX = across(328).noTabs(), convertBtnTxtY = down(62).noTabs();
    static constexpr Metric convertBtnTxtWidth = across(148).noTabs(),
                            convertBtnTxtHeight = down(44).noTabs();
    static constexpr Metric convertBtnTxtSize = down(36).phones(167).noTabs();
    static constexpr Metric smallChipsX = across(480).noTabs(), smallChipsY = down(63).noTabs();
    /// The cross on the corner of the conversion popup, clear of its rate message.
    static constexpr Metric crossBtnX = across(828).on(Profile::iPhone2, 800);
    static constexpr Metric crossBtnY = down(86).phones(115);

    // The lists' windows: their corners on the stage, and by how much they are smaller than the list base
    static constexpr Metric recX{144, 288, 124, 248, 2, 90, 180};
    static constexpr Metric recAcceptX{160, 320, 124, 248, 10, 98, 160};
    static constexpr Metric recY{283, 566, 172, 344, 188, 188, 268};
    static constexpr Metric recOffsetX = everywhere(0).pads(10).noTabs();
    static constexpr Metric recOffsetY = everywhere(12).pads(12).noTabs();

    // The lists' grid. All the pieces of an entry share its pitches, and are offset from its corner.
    static constexpr Metric tabX{154, 308, 154, 308, 15, 103, 105};
    static constexpr Metric tabY = everywhere(190).pads(283).tabs(283);
    static constexpr Metric tabOffsetY = everywhere(2).pads(2).tabs(2);
    static constexpr Metric tabOffsetCol = everywhere(465).pads(365).tabs(365);
    static constexpr Metric tabOffsetRow = everywhere(95).pads(60.5).noTabs();
    static constexpr Metric tabAcceptOffsetRow = everywhere(110).pads(76.5).noTabs();
    /// The room below the last row.
    static constexpr Metric listEndMargin = down(8).noTabs();

    // An entry of the send and invite lists
    static constexpr Metric checkboxOffsetX = across(400).noTabs(), checkboxOffsetY = down(35);
    static constexpr Metric FriendsNameOffsetX = across(125).noTabs(), FriendsNameOffsetY = down(25).noTabs();
    static constexpr Metric FriendsNameWidth = across(400).noTabs(), FriendsNameHeight = down(45).noTabs();
    static constexpr Metric FriendsNameSize = down(36).pads(25).noTabs();
    static constexpr Metric CoinSendImageOffsetX = across(20).noTabs();
    static constexpr Metric coinImageSendOffsetY = down(8).noTabs();

    // A row of the accept list
    static constexpr Metric friendsPicAcceptOffsetX = across(20).noTabs();
    static constexpr Metric friendsPicAcceptOffsetY = down(15).noTabs();
    static constexpr Metric FriendsNameAcceptOffsetX = across(115).noTabs();
    static constexpr Metric FriendsNameAcceptOffsetY = down(35).noTabs();
    static constexpr Metric CoinSendImageAcceptOffsetX = across(300).noTabs();
    static constexpr Metric coinImageSendAcceptOffsetY = down(14).noTabs();
    static constexpr Metric coinValueOffsetX = across(385).noTabs(), coinValueOffsetY = down(35).noTabs();
    static constexpr Metric coinValueWidth = across(200).noTabs(), coinValueHeight = down(40).noTabs();
    static constexpr Metric coinValueSize = down(36).noTabs();
    static constexpr Metric checkboxAcceptOffsetX = across(550).noTabs();
    static constexpr Metric checkboxAccepyOffsetY = down(20).noTabs();
    static constexpr Metric checkboxLabelOffsetX = across(575).noTabs();
    static constexpr Metric checkboxLabelOffsetY = down(25).noTabs();
    static constexpr Metric checkboxLabelWidth = across(250).noTabs(),
                            checkboxLabelHeight = down(35).noTabs();
    static constexpr Metric checkboxLabelSize = down(30).noTabs();
    static constexpr Metric acceptOffsetX = across(650).noTabs(), acceptOffsetY = down(80).noTabs();
    static constexpr Metric ignoreOffsetX = across(860).noTabs(), ignoreOffsetY = down(40).noTabs();
};

} // namespace game
