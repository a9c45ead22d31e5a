/*
 * Draws the player's corner of the lobby and fills it in two steps. The constructor shows what the
 * HUD state already holds; showPlayer() then copies level and XP from the global state into the
 * HUD state and the observable lobby texts, and takes the guest's or the Facebook player's way for
 * name and picture. Later changes reach the card through `LobbyState`, without a call to this
 * class.
 */
#include "game/lobby/PlayerCard.h"

#include "game/account/FacebookFriendsPic.h"
#include "game/core/BetHud.h"
#include "game/core/GlobalVars.h"
#include "game/core/Numbers.h"
#include "game/layout/LobbyScreenVars.h"
#include "game/layout/ProfilePopupVars.h"
#include "game/widgets/XpBar.h"

#include <cmath>

namespace game {

using Vars = LobbyScreenVars;

PlayerCard::PlayerCard(App& app) : View(app, {&app.lobby.assets, &app.lobby.leaderboardAssets}) {
    // Added before the frame, so that the frame is drawn over the picture's edges.
    profileImage_ = add(image("Profile_Image_Lobby"))
                        .at(Vars::profileImageX, Vars::profileImageY)
                        .scaled(ProfilePopupVars::profilePicScale1X, ProfilePopupVars::profilePicScale1Y);
    add(image("Profile_Frame_Lobby")).at(Vars::profileFrameX, Vars::profileFrameY);
    add(image("Level_Base_Lobby")).at(Vars::levelBaseX, Vars::levelBaseY);

    LobbyState& lobby = app.lobby;
    lobby.playerNameTxt.set(app.hud.clippedName());
    lobby.playerNameTxt
        .showIn(add(label("", font::bold, Vars::playerNameTxtWidth, Vars::playerNameTxtHeight,
                          Vars::playerNameTxtSize)))
        .at(Vars::playerNameTxtX, Vars::playerNameTxtY)
        .aligned(Align::Left);
    lobby.levelNoTxt.set(std::to_string(app.hud.level));
    lobby.levelNoTxt
        .showIn(
            add(label("", font::bold, Vars::levelNoTxtWidth, Vars::levelNoTxtHeight, Vars::levelNoTxtSize)))
        .at(Vars::levelNoTxtX, Vars::levelNoTxtY)
        .colored(0xFFFF33);
}

void PlayerCard::showPlayer() {
    app.hud.level = app.globals.CURRENT_LEVEL;
    app.lobby.levelNoTxt.set(std::to_string(app.hud.level));
    showXp();
    if (app.globals.facebookPlayer())
        showFacebookPlayer();
    else
        showGuest();
}

void PlayerCard::showXp() {
    const GlobalVars& globals = app.globals;
    LobbyState& lobby = app.lobby;
    // Drops the fraction, so 1234.9 XP counts as 1234 in the bar as well as in the text.
    app.hud.xp = std::trunc(globals.CURRENT_LEVEL_XP);
    lobby.progress.set({globals.CURRENT_LEVEL_XPSTART, globals.CURRENT_LEVEL_XPEND, app.hud.xp});
    lobby.xpTxt.set(decimal(app.hud.xp) + " / " + decimal(globals.CURRENT_LEVEL_XPEND));

    // The bar and its text are made here and not in the constructor, so showPlayer() belongs once
    // to a card: another call would add a second bar on top.
    XpBar& bar = add(make<XpBar>(app)).at(Vars::progressFrameX, Vars::progressFrameY);
    lobby.progress.watch(bar.scope(), [&bar](const XpProgress& progress) { bar.show(progress); });
    lobby.xpTxt.showIn(add(label("", font::bold, Vars::xpTxtWidth, Vars::xpTxtHeight, Vars::xpTxtSize)))
        .at(Vars::xpTxtX, Vars::xpTxtY)
        .outlined(0x10163A);
}

void PlayerCard::showGuest() {
    // The name may have come after the card was drawn.
    app.lobby.playerNameTxt.set(app.hud.clippedName());
    // The guest's picture is looked up by name whenever the signal comes: with the ID "3" it is
    // "profilePic3".
    app.lobby.updateGuestImage.connect(scope(), [this] {
        profileImage_->setTexture(findTexture("profilePic" + app.globals.GUEST_IMAGE_ID));
    });
}

void PlayerCard::showFacebookPlayer() {
    const GlobalVars& globals = app.globals;
    FacebookFriendsPic(app).loadFacebookFriendsPic(globals.FACEBOOK_USER_ID, *profileImage_, "large");
    // The full name also goes into the HUD state, where the bonus notification reads it. The card
    // shows it unclipped, unlike a guest's name.
    app.hud.playerName = globals.REDAZUD_PLAYER_FIRSTNAME + " " + globals.REDAZUD_PLAYER_LASTNAME;
    app.lobby.playerNameTxt.set(app.hud.playerName);
}

} // namespace game
