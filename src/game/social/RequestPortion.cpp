/*
 * Gives the gift and the invitation pages their common body: a list of friends to tick, a search
 * field, and buttons that send to the ticked ones or to all. The two derived classes only choose
 * the request type, the verb and the list of friends. Ticks are kept in the globals, and
 * `onSelection_` tells the owner when they have changed.
 */
#include "game/social/RequestPortion.h"

#include "game/layout/GiftPopupVars.h"
#include "game/social/FriendChoice.h"
#include "game/widgets/InputBar.h"

namespace game {

using Vars = GiftPopupVars;

RequestPortion::RequestPortion(App& app, const Purpose& purpose, const std::vector<Friend>& friends,
                               Callback onSelection)
    : SocialView(app), type_(purpose.type), onSelection_(std::move(onSelection)) {
    list_ = make<TickList>(app, friends, onSelection_);
    add(list_).searchFriends();
    addSearchField();
    // The selection is read when the button is tapped, not when it is built.
    add(wideButton(purpose.verb + " Selected"))
        .at(Vars::sendSelectedBtnX, Vars::sendSelectedBtnY)
        .onTap([this] { send(this->app.globals.selectedfriends); });
    add(wideButton(purpose.verb + " All")).at(Vars::sendAllBtnX, Vars::sendAllBtnY).onTap([this] {
        send(recipientsOfAll(this->app.globals.FRIENDS_LIST, this->app.random));
    });
}

void RequestPortion::addSearchField() {
    TextStyle typed = style(font::bold, Vars::searchTxtSize, 0x000000);
    typed.align = Align::Left;
    const Rect place{Vars::searchTxtX, Vars::searchTxtY, Vars::searchTxtWidth, Vars::searchTxtHeight};
    TextInput& searchTxt =
        add(make<InputBar>(texture("Search"), place, typed)).at(Vars::searchBarX, Vars::searchBarY).input();
    searchTxt.id = "searchTxt";
    // Every change of the text searches again, so the list follows the typing.
    searchTxt.onChange([this, &searchTxt] { list_->searchFriends(searchTxt.text()); });
}

// `ids` may be the global selection itself, so the request has to go out before the boxes are
// unticked. The owner is told last, so that it counts what is left after that.
void RequestPortion::send(const std::vector<std::string>& ids) {
    Facebook(app).gameRequestsFacebook(ids, type_);
    list_->unselectAllCheckBoxes();
    onSelection_();
}

// The flag is read once, here, so the popup must set it before it makes the portion.
SendGiftPortion::SendGiftPortion(App& app, Callback onSelection)
    : RequestPortion(app, {AppRequestType::Gift, "Send"},
                     app.globals.REQUEST_TYPE ? app.globals.INSTALLED_FRIENDS_LIST
                                              : app.globals.NOT_INSTALLED_FRIENDS_LIST,
                     std::move(onSelection)) {}

// An invitation shows no count of ticks, so its callback does nothing, but it must be callable
// because `send` calls it unchecked.
InviteGiftPortion::InviteGiftPortion(App& app)
    : RequestPortion(app, {AppRequestType::Invitation, "Invite"}, app.globals.INV_FRIENDS_LIST, [] {}) {}

} // namespace game
