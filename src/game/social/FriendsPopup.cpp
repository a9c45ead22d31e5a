/*
 * Shows the installed friends as a scrolling grid and opens a card over it for the one tapped. A
 * guest gets the login panel instead. Otherwise the popup waits for the friends, builds the grid
 * from its own copy of the list, and asks the server for all levels in one call. The tiles watch
 * `levelsKnown_`, which that answer sets, and read their level from `FBID_LEVEL`.
 */
#include "game/social/FriendsPopup.h"

#include "game/account/FacebookFriendsPic.h"
#include "game/core/ClipString.h"
#include "game/core/Lmc.h"
#include "game/layout/FriendsPopupVars.h"
#include "game/layout/SettingsPopupVars.h"
#include "game/social/FriendLevels.h"
#include "game/social/FriendsProfilePopup.h"

namespace game {

using Vars = FriendsPopupVars;

void FriendsPopup::onAddedToStage() {
    add(make<PopupFrame>(app, "Friends", "Friends_Lobby_01"));
    if (!app.globals.facebookPlayer())
        return addLoginPanel();

    // Levels from an earlier opening would otherwise stay in the global until the new answer came.
    app.globals.FBID_LEVEL.clear();
    base_ = addFullBase();
    awaitFriends([this] { addFriendsTabs(); });
}

void FriendsPopup::addFriendsTabs() {
    // The tiles' callbacks hold references to elements of this copy, so it has to be filled before
    // the grid is built and left unchanged afterwards.
    friends_ = app.globals.INSTALLED_FRIENDS_LIST;
    const Point corner = inPopup(Vars::recX, Vars::recY);
    const Rect window{corner.x, corner.y, base_->width() - Vars::recOffsetX,
                      base_->height() - Vars::recOffsetY};
    const ScrollList::Layout layout{.window = window,
                                    .origin = {Vars::tabX, Vars::tabY},
                                    .pitch = {Vars::tabOffsetCol, Vars::tabOffsetRow},
                                    .columns = static_cast<int>(Vars::columns)};
    grid_ = make<ScrollList>(layout, [this](const ScrollList::Cell& cell) { drawTile(cell); });
    add(grid_).setCount(static_cast<int>(friends_.size()), window.height - SettingsPopupVars::scrollHeight);
    callFrinedsProfile();
}

// Art, pictures and texts go to separate layers of the cell. The picture is untouchable because it
// lies over the button and would otherwise take its taps.
void FriendsPopup::drawTile(const ScrollList::Cell& cell) {
    const Friend& shown = friends_[cell.index];
    Button& tile = cell.art.add(button("Box_Friends", "Box_Friends_Pressed"))
                       .at(0, Vars::tabOffsetY)
                       .onTap([this, &shown] { showFriendsProfile(shown); });
    Image& picture = cell.pictures.add(image("addFriendsBox"))
                         .at(Vars::friendsPicOffsetX, Vars::friendsPicOffsetY)
                         .untouchable();
    FacebookFriendsPic(app).loadFacebookFriendsPic(shown.id, picture, "square");
    cell.texts
        .add(label(ClipString::clippString(shown.name, ClipString::friendNameLimit), font::bold,
                   Vars::FriendsNameWidth, Vars::FriendsNameHeight, Vars::FriendsNameSize))
        .at(0, Vars::FriendsNameOffsetY);
    TextField& level =
        cell.texts
            .add(label("", font::bold, Vars::levelNoTxtWidth, Vars::levelNoTxtHeight, Vars::levelNoTxtSize))
            .at(Vars::levelNoTxtX, Vars::tabOffsetY + Vars::levelNoTxtY);
    // Bound to the tile's scope, because the callback refers to the tile and its label and must
    // not outlive them.
    levelsKnown_.watch(tile.scope(), [this, &shown, &tile, &level](bool known) {
        tile.enabled = known;
        level.setText(levelOf(shown.id, app.globals.FBID_LEVEL));
    });
}

void FriendsPopup::callFrinedsProfile() {
    std::string ids;
    // The comma comes before each id but the first: 7, 8 and 9 give "7,8,9".
    for (const Friend& each : friends_)
        ids += (ids.empty() ? "" : ",") + each.id;
    const auto handleLMCFbFriends = [this](const Field& answer) {
        // The levels must be stored before the flag is set, since the watchers read them from the
        // global.
        app.globals.FBID_LEVEL = readLevels(answer["friends_info"]);
        levelsKnown_.set(true);
    };
    // The handlers use `this`, so the call is given the popup's own scope.
    Lmc(app, scope())
        .onConnectionLost([this] { showConnectionLost(app); })
        .on(LmcUserEvent::LMC_FB_FRIENDS_CREATED, handleLMCFbFriends)
        .makeCall("Friends.getInfo", {{"friend_ids", ids}});
}

void FriendsPopup::showFriendsProfile(const Friend& chosen) {
    // The card covers the grid, whose pictures would still cost a draw call each.
    grid_->visible = false;
    // The card and its button share one group, so that a single dispose takes both away.
    Group& card = add(make<Group>());
    card.add(make<FriendsProfilePopup>(app)).drawPopup(chosen.id, chosen.name);
    card.add(button("Other_Btn_1", "Other_Btn_2"))
        .at(ProfilePopupVars::moreFriendsX, ProfilePopupVars::moreFriendsY)
        .label("View All Friends", style(font::regular, SettingsPopupVars::rateGameSize))
        .onTap([this, &card] {
            // The grid was only hidden, so it comes back without being rebuilt or asking the
            // server again.
            grid_->visible = true;
            card.dispose();
        });
}

} // namespace game
