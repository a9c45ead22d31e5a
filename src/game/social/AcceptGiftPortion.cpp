/*
 * Fills the tab where a player answers gifts from friends, with a scrolling list above a bar for
 * converting coins. The list is rebuilt from the global requests whenever the shared gift count is
 * written. Each row carries its own three buttons, which send one answer for that gift and go dead
 * at the first press. A popup appears when an answer brings no coins.
 */
#include "game/social/AcceptGiftPortion.h"

#include "game/account/FacebookFriendsPic.h"
#include "game/core/Balance.h"
#include "game/core/MenuBarState.h"
#include "game/core/Numbers.h"
#include "game/layout/GiftPopupVars.h"
#include "game/social/ConversionHost.h"
#include "game/widgets/GenericPopup.h"

namespace game {

using Vars = GiftPopupVars;

namespace {

/// Only shown: the server does the counting.
constexpr int maxCoinAcceptLimit = 5000;

// Dims the controls to 40% and stops their touches, but leaves them in place so the row keeps its
// look.
void disarm(Node& controls) {
    controls.touchable = false;
    controls.alpha = 0.4;
}

} // namespace

void AcceptGiftPortion::acceptFriendsGifts() {
    add(wideButton("Accept All & Send")).at(Vars::acceptAllSendBtnX, Vars::acceptAllSendBtnY);
    add(label("Daily Limit: " + std::to_string(maxCoinAcceptLimit) + " Coins", font::bold,
              Vars::maxAcceptLimitTxtWidth, Vars::maxAcceptLimitTxtHeight, Vars::maxAcceptLimitTxtSize))
        .at(Vars::maxAcceptLimitTxtX, Vars::maxAcceptLimitTxtY)
        .colored(0xD3D3D3);

    const ScrollList::Layout layout{.window = giftListWindow(Vars::recAcceptX),
                                    .origin = {Vars::tabX, Vars::tabY},
                                    .pitch = {0, Vars::tabAcceptOffsetRow},
                                    .keepsEveryCell = true};
    // The list has to exist before the gift count is watched below, because `reloadTabs` writes to
    // it.
    list_ = make<ScrollList>(layout, [this](const ScrollList::Cell& cell) { drawRow(cell); });
    add(list_);
    // Every answer writes the count, also one to a press on an earlier tab than this.
    app.popups.giftLen.watch(scope(), [this](int) { reloadTabs(); });
    convertToChipsBase();
}

// Rows look up their gift by index in `gifts_`, so the gifts are replaced before the list learns
// the new count. With an empty array the count is 0 and no row has anything to look up.
void AcceptGiftPortion::reloadTabs() {
    gifts_ = app.globals.REQUEST_ARRAY;
    list_->setCount(static_cast<int>(gifts_.size()), Vars::listEndMargin);
}

// Spreads a row over the cell's layers for art, pictures, texts and buttons, instead of stacking
// it in one node.
void AcceptGiftPortion::drawRow(const ScrollList::Cell& cell) {
    const PendingGift& gift = gifts_[cell.index];
    cell.art.add(image("AcceptGift_Bar")).at(0, Vars::tabOffsetY);
    cell.art.add(image("LMC_Coin"))
        .at(Vars::CoinSendImageAcceptOffsetX, Vars::coinImageSendAcceptOffsetY)
        .untouchable();
    Image& picture = cell.pictures.add(image("AcceptGift_Frame"))
                         .at(Vars::friendsPicAcceptOffsetX, Vars::friendsPicAcceptOffsetY)
                         .untouchable();
    FacebookFriendsPic(app).loadFacebookFriendsPic(gift.fb_id, picture, "square");
    // The name may reach from its own left edge to that of the coin: with offsets of 100 and 300
    // it gets 200.
    cell.texts.add(friendsName(gift.name, Vars::CoinSendImageAcceptOffsetX - Vars::FriendsNameAcceptOffsetX))
        .at(Vars::FriendsNameAcceptOffsetX, Vars::FriendsNameAcceptOffsetY);
    // The amount comes from the global gift size and not from the gift, so every row shows the
    // same number.
    cell.texts
        .add(label(decimal(app.globals.data.GIFT_COINS_QTY), font::regular, Vars::coinValueWidth,
                   Vars::coinValueHeight, Vars::coinValueSize))
        .at(Vars::coinValueOffsetX, Vars::coinValueOffsetY)
        .colored(0x000000)
        .aligned(Align::Left);
    drawChoices(cell, gift);
}

void AcceptGiftPortion::drawChoices(const ScrollList::Cell& cell, const PendingGift& gift) {
    Group& buttons = cell.frames;
    // Makes the handler for one choice, so the three buttons differ only in what they answer. The
    // gift is captured by value because `reloadTabs` can replace `gifts_` while a row's handler
    // still needs it.
    const auto choose = [this, gift, &buttons](GiftChoice choice) {
        return [this, gift, &buttons, choice] {
            // Comes before the request and covers the whole group, so a gift can't be answered
            // twice or in two ways while the server is busy.
            disarm(buttons);
            // The guard ties the callback to this tab's scope, since the answer may come after the
            // tab has gone and the popup needs `this`.
            answerGift(app, gift, choice, scope().guard([this] { showGenericPopup(); }));
        };
    };
    buttons.add(button("Accept_BTN_01", "Accept_BTN_02"))
        .at(Vars::checkboxAcceptOffsetX, Vars::checkboxAccepyOffsetY)
        .onTap(choose(GiftChoice::AcceptAndSend));
    buttons.add(button("accept"))
        .at(Vars::acceptOffsetX, Vars::acceptOffsetY)
        .onTap(choose(GiftChoice::Accept));
    buttons.add(button("ignore"))
        .at(Vars::ignoreOffsetX, Vars::ignoreOffsetY)
        .onTap(choose(GiftChoice::Ignore));
    cell.texts
        .add(label("Accept & Send", font::regular, Vars::checkboxLabelWidth, Vars::checkboxLabelHeight,
                   Vars::checkboxLabelSize))
        .at(Vars::checkboxLabelOffsetX, Vars::checkboxLabelOffsetY)
        .bold()
        .outlined(0x0C4A0A);
    // A row can be drawn again after its gift was answered. It then starts out disarmed, as the
    // new buttons know nothing of the earlier press.
    if (!isWaiting(app, gift))
        disarm(buttons);
}

// Draws the fixed bar with the player's coins and the button to convert them. The conversion opens
// as a child of this tab and so ends with it.
void AcceptGiftPortion::convertToChipsBase() {
    add(image("AcceptGift_Coins_Bar")).at(Vars::convertBaseX, Vars::convertBaseY);
    add(image("LMC_Coin_Small")).at(Vars::smallCoinX, Vars::smallCoinY);
    add(button("Convert_BTN_01", "Convert_BTN_02")).at(Vars::convertBtnX, Vars::convertBtnY).onTap([this] {
        add(make<ConversionHost>(app));
    });
    add(image("LMC_Chips_Small")).at(Vars::smallChipsX, Vars::smallChipsY).untouchable();
    add(label("Convert To", font::regular, Vars::convertBtnTxtWidth, Vars::convertBtnTxtHeight,
              Vars::convertBtnTxtSize))
        .at(Vars::convertBtnTxtX, Vars::convertBtnTxtY)
        .colored(0x3A1604)
        .bold();
    showCoins(app);
    // The label starts empty and is handed to the shared text, so later changes to the coins reach
    // it without a call to this class.
    app.popups.coinBlxTxt.showIn(
        add(label("", font::bold, Vars::coinBlxTxtWidth, Vars::coinBlxTxtHeight, Vars::coinBlxTxtSize))
            .at(Vars::coinBlxTxtX, Vars::coinBlxTxtY));
}

// The popup arrives with a position of its own, which `inPopup` translates before anything is
// drawn into it.
void AcceptGiftPortion::showGenericPopup() {
    GenericPopup& popup = add(make<GenericPopup>(app));
    popup.at(inPopup(popup.x, popup.y));
    popup.drawPopup("Opps! No Coins Received", "You have not received any coins. Please try again later.");
}

} // namespace game
