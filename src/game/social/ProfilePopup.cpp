/*
 * Fills the player's own card from the globals and the HUD, without a call to the server for the
 * figures. The frame goes in first and the shared card over it, followed by the picture, the
 * experience bar and five rows of statistics. Nothing here watches for changes, so a new level or
 * win shows when the popup is next opened.
 */
#include "game/social/ProfilePopup.h"

#include "game/account/FacebookFriendsPic.h"
#include "game/core/BetHud.h"
#include "game/core/GlobalVars.h"
#include "game/core/LobbyState.h"
#include "game/core/Numbers.h"
#include "game/layout/ProfilePopupVars.h"
#include "game/social/ProfileStats.h"
#include "game/widgets/PopupFrame.h"
#include "game/widgets/XpBar.h"

namespace game {

using Vars = ProfilePopupVars;

void ProfilePopup::onAddedToStage() {
    add(make<PopupFrame>(app, "Profile", "Invite_Lobby_01"));
    attachProfilePic(drawCard("Profile_Base", app.hud.playerName, decimal(app.globals.CURRENT_LEVEL)));
    setupProgressbar();
    renderPlayerStats();
}

void ProfilePopup::attachProfilePic(Image& picture) {
    const GlobalVars& globals = app.globals;
    // A guest has no Facebook picture, so one of the lobby's own is looked up by name: the image
    // id "3" gives "profilePic3".
    if (globals.facebookPlayer())
        FacebookFriendsPic(app).loadFacebookFriendsPic(globals.FACEBOOK_USER_ID, picture, "large");
    else
        picture.setTexture(app.lobby.leaderboardAssets.findTexture("profilePic" + globals.GUEST_IMAGE_ID));
}

void ProfilePopup::setupProgressbar() {
    const GlobalVars& globals = app.globals;
    XpBar& bar = add(make<XpBar>(app)).at(Vars::progressFrameX, Vars::progressFrameY);
    // The bar gets both ends of the level, but the label below shows total experience against the
    // upper end. In a level from 1000 to 3000, a player with 1500 is shown as 1500 of 3000, not
    // 500 of 2000.
    bar.show({globals.CURRENT_LEVEL_XPSTART, globals.CURRENT_LEVEL_XPEND, app.hud.xp});
    add(label(decimal(app.hud.xp) + " / " + decimal(globals.CURRENT_LEVEL_XPEND), font::regular,
              Vars::xpValWidth, Vars::xpValHeight, Vars::xpValSize))
        .at(Vars::xpValX, Vars::xpValY)
        .bold()
        .outlined(0x10163A);
}

// Uses all five rows, and so has a different order from a friend's card, which starts at row 1.
void ProfilePopup::renderPlayerStats() {
    const ProfileStats stats = ProfileStats::ofPlayer(app.globals);
    addStat(0, "Playing Since", stats.playingSince);
    addStat(1, "Total Winnings", stats.totalWinnings);
    addStat(2, "Friends playing", stats.friendsPlaying);
    addStat(3, "Rooms Unlocked", stats.roomsUnlocked);
    addStat(4, "Total Spins", stats.totalSpins);
}

} // namespace game
