/*
 * Supplies the pieces that social popups have in common: the list window, buttons, name labels,
 * the panel for a guest and the wait for friends. Pieces handed back as a Ref are not in the tree
 * yet, and the caller adds them, while the two functions that add put theirs on this view at once.
 */
#include "game/social/SocialView.h"

#include "game/account/LoginWithFb.h"
#include "game/core/ClipString.h"
#include "game/core/GlobalVars.h"
#include "game/layout/FriendsPopupVars.h"
#include "game/layout/GiftPopupVars.h"

#include <algorithm>

namespace game {

SocialView::SocialView(App& app) : View(app, popupArt(app)) {}

Rect SocialView::giftListWindow(double stageX) const {
    using Vars = GiftPopupVars;
    // Both coordinates are the stage's, so they are turned into the popup's before they meet the
    // picture's size.
    const Point corner = inPopup(stageX, Vars::recY);
    const Texture base = texture("Gift_Invite_Base");
    return {corner.x, corner.y, base.width() - Vars::recOffsetX, base.height() - Vars::recOffsetY};
}

Ref<Button> SocialView::wideButton(std::string caption) const {
    Ref<Button> wide = button("wideGreenBtn_1", "wideGreenBtn_2");
    wide->label(std::move(caption), style(font::bold, GiftPopupVars::sendSelectedTxtSize));
    wide->labelField()->outlined(0x0C4A0A);
    return wide;
}

Ref<TextField> SocialView::friendsName(const std::string& name, double room) const {
    using Vars = GiftPopupVars;
    // The smaller width wins: a caller can narrow the field but not widen it past
    // FriendsNameWidth.
    return label(ClipString::clippString(name, ClipString::friendNameLimit), font::regular,
                 std::min<double>(room, Vars::FriendsNameWidth), Vars::FriendsNameHeight,
                 Vars::FriendsNameSize)
        ->colored(0x000000)
        .aligned(Align::Left)
        .bold();
}

Image& SocialView::addFullBase() {
    using Vars = FriendsPopupVars;
    return add(image("Friends_Base")).at(Vars::abovebaseX, Vars::abovebaseY);
}

void SocialView::addLoginPanel() {
    using Vars = FriendsPopupVars;
    addFullBase();
    add(image("Login_Benefits_Left")).at(Vars::leftBenefitsX, Vars::benefitsY);
    add(image("Login_Benefits_Right")).at(Vars::rightBenefitsX, Vars::benefitsY);
    View& panel = add(make<LoginWithFb>(app)).scaled(Vars::loginScale);
    panel.at(Vars::popupbaseX + panel.width() / 2, Vars::popupbaseY + 0.2 * texture("popup_base").height());
}

// Looks every 0.2 seconds. While the list stays empty `then` does not run, so a player without
// friends waits for as long as the timer lives.
Timer SocialView::awaitFriends(Callback then) {
    return poll(
        0.2, [this] { return !app.globals.FRIENDS_LIST.empty(); }, std::move(then));
}

} // namespace game
