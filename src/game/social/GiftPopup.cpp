/*
 * Runs the two tabs of the gifts popup, with one `content_` group whose children are replaced at
 * each change of page. `turnTo` is the one place that changes page: it records the page, dresses
 * the tabs, sets the note and empties the group, and its caller fills the group again. The send
 * side goes from the intro through a wait for the friends to the list, while the accept side is
 * built straight away. The ticked friends live in the globals, and the send portion calls back
 * whenever the note has to count them anew.
 */
#include "game/social/GiftPopup.h"

#include "game/layout/GiftPopupVars.h"
#include "game/social/AcceptGiftPortion.h"
#include "game/social/RequestPortion.h"

namespace game {

using Vars = GiftPopupVars;

namespace {

constexpr int shareCoins = 100;

} // namespace

void GiftPopup::onAddedToStage() {
    // `SendGiftPortion` chooses its list of friends by this flag when it is constructed, so it
    // must be set before a page is built.
    app.globals.REQUEST_TYPE = true;
    add(make<PopupFrame>(app, "Gifts", "Send_Lobby_01", PopupFrame::Badge::FullSize));
    if (!app.globals.facebookPlayer())
        return addLoginPanel();

    // A logout from an open popup leaves its ticks behind.
    app.globals.selectedfriends.clear();
    add(image("Gift_Invite_Base")).at(Vars::abovebaseX, Vars::abovebaseY);
    sendTab_ = addTab("Send Gifts", {Vars::navTabSendX, Vars::navTabSendY},
                      {Vars::sendGiftLblX, Vars::sendGiftLblY}, [this] { addFriendsTabs(); });
    acceptTab_ = addTab("Accept Gift", {Vars::navTabAcceptX, Vars::navTabAcceptY},
                        {Vars::AcceptGiftLblX, Vars::AcceptGiftLblY}, [this] { acceptGiftTab(); });
    shareNoteMsg_ = add(label("", font::regular, Vars::shareNoteMsgWidth, Vars::shareNoteMsgHeight,
                              Vars::shareNoteMsgSize))
                        .at(Vars::shareNoteMsgX, Vars::shareNoteMsgY)
                        .colored(0xCCCCCC)
                        .aligned(Align::Left);
    // The tabs, the note and this group must all exist before the first page is shown, because
    // `turnTo` uses each of them.
    content_ = add(make<Group>());
    if (app.globals.REQUEST_ARRAY.empty())
        showIntro();
    else
        acceptGiftTab();
}

GiftPopup::Tab GiftPopup::addTab(std::string caption, Point place, Point labelPlace, Callback onTap) {
    return {
        add(button("navTabWide_2")).at(place).onTap(std::move(onTap)),
        add(label(std::move(caption), font::regular, Vars::tabLblWidth, Vars::tabLblHeight, Vars::tabLblSize))
            .at(labelPlace)
            .bold()};
}

void GiftPopup::dressTab(const Tab& tab, bool selected) const {
    // The tab of the present page takes no taps, so its page cannot be rebuilt by tapping it
    // again.
    tab.button->enabled = !selected;
    tab.button->setTextures(texture(selected ? "navTabWide_1" : "navTabWide_2"));
    tab.label->colored(selected ? 0xCCFF00 : 0x497089);
}

Group& GiftPopup::turnTo(Page page) {
    page_ = page;
    // Intro, waiting and list all belong to the send tab. It is therefore disabled on the intro,
    // where the "Send Now" button leads on.
    dressTab(sendTab_, page != Page::AcceptList);
    dressTab(acceptTab_, page == Page::AcceptList);
    // These two pages show the number of ticked friends, the others a fixed hint about chips.
    if (page == Page::Waiting || page == Page::SendList)
        updateFriendsSelected();
    else
        shareNoteMsg_->setText("Coins can be converted to Chips to be used in the game.");
    // Only the children go; the group itself stays for the next page.
    content_->disposeChildren();
    return *content_;
}

void GiftPopup::showIntro() {
    Group& intro = turnTo(Page::Intro);
    intro.add(image("Send_Coins_BG")).at(Vars::giftCoinX, Vars::giftCoinY);
    intro.add(button("Send_Coins_BTN_01", "Send_Coins_BTN_02"))
        .at(Vars::sendNowBtnX, Vars::sendNowBtnY)
        .label("Send Now", style(font::bold, Vars::sendNowMsgSize, 0x003300))
        .onTap([this] { listFriends(); });
    intro
        .add(label("Send " + std::to_string(shareCoins) + " Coins to friends", font::bold,
                   Vars::shareMsgWidth, Vars::shareMsgHeight, Vars::shareMsgSize))
        .at(Vars::shareMsgX, Vars::shareMsgY)
        .outlined(0x10163A);
}

// The waiting page is an empty one. Turning to it first sets `page_`, which `addFriendsTabs`
// checks when the wait is over.
void GiftPopup::listFriends() {
    turnTo(Page::Waiting);
    awaitFriends([this] { addFriendsTabs(); });
}

// Reached both from the tab and from the end of the wait. Without the check, the second arrival
// would replace the list the player is already using.
void GiftPopup::addFriendsTabs() {
    // The wait for the friends may end after the player has come here by the tab.
    if (page_ != Page::SendList)
        turnTo(Page::SendList).add(make<SendGiftPortion>(app, [this] { updateFriendsSelected(); }));
}

void GiftPopup::acceptGiftTab() {
    turnTo(Page::AcceptList).add(make<AcceptGiftPortion>(app)).acceptFriendsGifts();
}

// Counts the ticks in the globals afresh each time, so it is right after ticking, unticking and
// sending alike.
void GiftPopup::updateFriendsSelected() {
    shareNoteMsg_->setText(std::to_string(app.globals.selectedfriends.size()) + " friends selected");
}

} // namespace game
