#pragma once

#include "game/layout/Metric.h"

namespace game {

/// The gifts popup, and what the invite popup shares with it. Places are in the popup's coordinates unless
/// said otherwise; base and title are those of every popup of the menu bar. The popup keeps its
/// size on all phones, and only moves with the stage's middle.
struct GiftPopupVars {
    static constexpr auto x = [](double value) { return wideStageX(value, 2); };

    // The badge, which stands lower on the small tablets
    static constexpr Metric popupBadgeX = x(100).tabs(93), popupBadgeY = kept(6).tabs(151);

    // The tabs and the note above them
    static constexpr Metric abovebaseX = x(95).noTabs(), abovebaseY = kept(182).noTabs();
    static constexpr Metric navTabSendX = x(118).noTabs(), navTabSendY = kept(128).noTabs();
    static constexpr Metric navTabAcceptX = x(330).noTabs(), navTabAcceptY = navTabSendY;
    static constexpr Metric sendGiftLblX = navTabSendX, sendGiftLblY = kept(134).noTabs();
    static constexpr Metric AcceptGiftLblX = navTabAcceptX, AcceptGiftLblY = sendGiftLblY;
    static constexpr Metric tabLblWidth = kept(210).noTabs(), tabLblHeight = kept(46).noTabs();
    static constexpr Metric tabLblSize = kept(32).noTabs();
    static constexpr Metric shareNoteMsgX = x(124).noTabs(), shareNoteMsgY = kept(82).noTabs();
    static constexpr Metric shareNoteMsgWidth = kept(660).tabs(500), shareNoteMsgHeight = kept(36).noTabs();
    static constexpr Metric shareNoteMsgSize = kept(28).noTabs();

    // The intro
    static constexpr Metric shareMsgX = x(170).noTabs(), shareMsgY = kept(192).noTabs();
    static constexpr Metric shareMsgWidth = kept(800).noTabs(), shareMsgHeight = kept(56).noTabs();
    static constexpr Metric shareMsgSize = kept(44).noTabs();
    static constexpr Metric giftCoinX = x(220).noTabs(), giftCoinY = kept(228).noTabs();
    static constexpr Metric sendNowBtnX = x(440).noTabs(), sendNowBtnY = kept(416).noTabs();
    static constexpr Metric sendNowMsgSize = kept(40).noTabs();

    // Searching and sending. The search field's place is on the stage.
    static constexpr Metric searchBarX{293, 586, 293, 586, 270, 358, 366}, searchBarY = kept(10);
    static constexpr Metric searchTxtX{367, 734, 354, 708, 340, 428, 456};
    static constexpr Metric searchTxtY = kept(101, 106).phones(92).tabs(60);
    static constexpr Metric searchTxtWidth = kept(370).tabs(200), searchTxtHeight = kept(36);
    static constexpr Metric searchTxtSize = kept(20);
    static constexpr Metric sendSelectedBtnX = x(800), sendSelectedBtnY = kept(76);
    static constexpr Metric sendAllBtnX = sendSelectedBtnX, sendAllBtnY = kept(128);
    /// Of the lettering on all three wide buttons.
    static constexpr Metric sendSelectedTxtSize = kept(28);

    // Above the accept list
    static constexpr Metric acceptAllSendBtnX = x(800).noTabs(), acceptAllSendBtnY = kept(82).noTabs();
    static constexpr Metric maxAcceptLimitTxtX = acceptAllSendBtnX, maxAcceptLimitTxtY = kept(138).noTabs();
    static constexpr Metric maxAcceptLimitTxtWidth = kept(236).noTabs();
    static constexpr Metric maxAcceptLimitTxtHeight = kept(36).noTabs();
    static constexpr Metric maxAcceptLimitTxtSize = kept(23).noTabs();
    static constexpr Metric convertBaseX = x(570).noTabs(), convertBaseY = kept(13).noTabs();
    static constexpr Metric smallCoinX = x(574).noTabs(), smallCoinY = kept(16).noTabs();
    static constexpr Metric coinBlxTxtX = x(622).noTabs(), coinBlxTxtY = kept(16).noTabs();
    static constexpr Metric coinBlxTxtWidth = kept(144).noTabs(), coinBlxTxtHeight = kept(44).noTabs();
    static constexpr Metric coinBlxTxtSize = kept(34).noTabs();
    static constexpr Metric convertBtnX = x(772).noTabs(), convertBtnY = kept(13).noTabs();
    static constexpr Metric convertBtnTxtX = x(786).noTabs(), convertBtnTxtY = kept(16).noTabs();
    static constexpr Metric convertBtnTxtWidth = kept(152).noTabs(), convertBtnTxtHeight = kept(44).noTabs();
    static constexpr Metric convertBtnTxtSize = kept(36).phones(167).noTabs();
    static constexpr Metric smallChipsX = x(942).noTabs(), smallChipsY = kept(17).noTabs();
    /// The cross on the corner of the conversion popup, clear of its rate message.
    static constexpr Metric crossBtnX = wideStageX(828, 28), crossBtnY = kept(115).on(Profile::AndroidP, 86);

    // The lists' windows: their corners on the stage, and by how much they are smaller than the list base
    static constexpr Metric recX{144, 288, 124, 248, 2, 90, 180};
    static constexpr Metric recAcceptX{160, 320, 124, 248, 10, 98, 160};
    static constexpr Metric recY{283, 566, 172, 344, 188, 188, 268};
    static constexpr Metric recOffsetX = kept(0, 10).noTabs(), recOffsetY = kept(12).noTabs();

    // The lists' grid. All the pieces of an entry share its pitches, and are offset from its corner.
    static constexpr Metric tabX{154, 308, 154, 308, 15, 103, 105}, tabY = kept(190, 283);
    static constexpr Metric tabOffsetY = kept(2);
    static constexpr Metric tabOffsetCol = kept(465, 365), tabOffsetRow = kept(95, 60.5).noTabs();
    static constexpr Metric tabAcceptOffsetRow = kept(110, 76.5).noTabs();
    static constexpr Metric FriendsNameOffsetCol = tabOffsetCol.noTabs(), FriendsNameOffsetRow = tabOffsetRow;
    static constexpr Metric FriendsNameAcceptOffsetRow = tabAcceptOffsetRow;
    /// The room below the last row.
    static constexpr Metric listEndMargin = kept(8).noTabs();

    /// Within an entry, which the tablets draw at about two thirds of the phones' size.
    static constexpr auto inEntry = [](double value) { return kept(value, 0.7 * value).noTabs(); };

    // An entry of the send and invite lists
    static constexpr Metric checkboxOffsetX = inEntry(400), checkboxOffsetY = kept(35, 20);
    static constexpr Metric FriendsNameOffsetX = inEntry(125), FriendsNameOffsetY = inEntry(25);
    static constexpr Metric FriendsNameWidth = inEntry(400), FriendsNameHeight = inEntry(45);
    static constexpr Metric FriendsNameSize = inEntry(36).pads(25);
    static constexpr Metric CoinSendImageOffsetX = inEntry(20), coinImageSendOffsetY = inEntry(8);

    // A row of the accept list
    static constexpr Metric friendsPicAcceptOffsetX = inEntry(20), friendsPicAcceptOffsetY = inEntry(15);
    static constexpr Metric FriendsNameAcceptOffsetX = inEntry(115), FriendsNameAcceptOffsetY = inEntry(35);
    static constexpr Metric CoinSendImageAcceptOffsetX = inEntry(300);
    static constexpr Metric coinImageSendAcceptOffsetY = inEntry(14);
    static constexpr Metric coinValueOffsetX = inEntry(385), coinValueOffsetY = inEntry(35);
    static constexpr Metric coinValueWidth = inEntry(200), coinValueHeight = inEntry(40);
    static constexpr Metric coinValueSize = inEntry(36);
    static constexpr Metric checkboxAcceptOffsetX = inEntry(550), checkboxAccepyOffsetY = inEntry(20);
    static constexpr Metric checkboxLabelOffsetX = inEntry(575), checkboxLabelOffsetY = inEntry(25);
    static constexpr Metric checkboxLabelWidth = inEntry(250), checkboxLabelHeight = inEntry(35);
    static constexpr Metric checkboxLabelSize = inEntry(30);
    static constexpr Metric acceptOffsetX = inEntry(650), acceptOffsetY = inEntry(80);
    static constexpr Metric ignoreOffsetX = inEntry(860), ignoreOffsetY = inEntry(40);

    // Numbers that place nothing
    static constexpr Metric stageWidth{1024, 2048, 1024, 2048, 960, 1136, 1280};
    static constexpr Metric stageHeight{768, 1536, 768, 1536, 640, 640, 720};
    static constexpr Metric moreOffsetX = kept(10), moreOffsetY = kept(5);
    static constexpr Metric tickMarkX = kept(270).noTabs(), tickMarkY = kept(13).noTabs();
    static constexpr Metric checkBoxOffsetY = kept(17).noTabs();
    static constexpr Metric friendsPicOffsetX = kept(29), friendsPicOffsetY = kept(39).noTabs();
    static constexpr Metric friendsPicOffsetCol = kept(150), friendsPicOffsetRow = kept(165).noTabs();
    static constexpr Metric acceptWidth = kept(80).noTabs(), acceptHeight = kept(25).noTabs();
    static constexpr Metric acceptSize = kept(22).noTabs();
    static constexpr Metric touchEndDistance1 = kept(100).noTabs();
    static constexpr Metric touchEndDistance2 = kept(200).noTabs();
    static constexpr Metric touchEndDistance3 = kept(300).noTabs();
    static constexpr Metric scrollLowerLimitOffset = kept(10).noTabs();
    static constexpr Metric biggSpriteOffsetY = kept(60.5).noTabs();
    static constexpr Metric biggSpriteAcceptOffsetY = kept(76.5).noTabs();
};

} // namespace game
