/*
 * Builds the invite popup: a frame, then the login panel for a guest, or a tagline and the list of
 * friends to invite for a Facebook player.
 */
#include "game/social/InvitePopup.h"

#include "game/layout/FriendsPopupVars.h"
#include "game/layout/GiftPopupVars.h"
#include "game/social/RequestPortion.h"

namespace game {

void InvitePopup::onAddedToStage() {
    using Vars = FriendsPopupVars;
    // The gifts popup sets the same flag to true. It is written before the check for guests, so
    // they leave it false as well.
    app.globals.REQUEST_TYPE = false;
    add(make<PopupFrame>(app, "Invite", "Request_Lobby_01"));
    if (!app.globals.facebookPlayer())
        return addLoginPanel();

    add(image("Gift_Invite_Base")).at(Vars::abovebaseX, GiftPopupVars::abovebaseY);
    add(label("Invite Friends to Spread the Cheers and Collect More Coins!", font::regular,
              Vars::taglineTxtWidth, Vars::taglineTxtHeight, Vars::taglineTxtSize))
        .at(Vars::taglineTxtX, Vars::taglineTxtY)
        .aligned(Align::Left);
    add(make<InviteGiftPortion>(app));
}

} // namespace game
