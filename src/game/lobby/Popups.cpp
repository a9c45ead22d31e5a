/*
 * Runs the lobby's menu bar from a table of popup kinds, each with its maker, its button's look
 * and its log event. A tap leads to showPopup(), which closes the popup on show, makes the new one
 * and zooms it in; closePopups() zooms it out and then disposes of it. `newPopup_` holds the one
 * that is open, and is empty from the moment closing begins. Guests and Facebook players get
 * different buttons, and greet() starts what a fresh login should see.
 */
#include "game/lobby/Popups.h"

#include "device/Keychain.h"
#include "game/account/Facebook.h"
#include "game/core/GlobalVars.h"
#include "game/core/LobbyState.h"
#include "game/core/MenuBarState.h"
#include "game/layout/LobbyScreenVars.h"
#include "game/layout/PopupsVars.h"
#include "game/layout/ProfilePopupVars.h"
#include "game/lobby/PopupZoom.h"
#include "game/lobby/SettingsPopup.h"
#include "game/social/FriendsPopup.h"
#include "game/social/GiftPopup.h"
#include "game/social/InvitePopup.h"
#include "game/social/ProfilePopup.h"

namespace game {

using Vars = LobbyScreenVars;

/// A popup of the bar, and the button that opens it.
struct PopupKind {
    Ref<View> (*create)(App&);
    MenuButton::Look look;
    std::string event;
    net::Query eventParameters;
    /// How far it strays to the right of its centre as it zooms out, in widths.
    double drift = 0;
    /// It has a list in which friends are ticked.
    bool picksFriends = false;
};

namespace {

// Gives every popup class a maker of the same signature, so that a kind can keep it as a plain
// function pointer.
template <class Popup>
Ref<View> popup(App& app) {
    return make<Popup>(app);
}

// A drift of 0.05 makes it end its zoom out 5% of a popup's width further right than it began its
// zoom in.
const PopupKind profile{.create = popup<ProfilePopup>,
                        .look = {"Invite_Lobby", 13, Vars::inviteButtonX, Vars::inviteTxtX},
                        .event = "ProfileClicked",
                        .eventParameters = {{"source", "ProfileButton"}},
                        .drift = 0.05};

const PopupKind gifts{.create = popup<GiftPopup>,
                      .look = {"Send_Lobby", 14, Vars::sendGiftX, Vars::sendTxtX},
                      .event = "FriendsClicked",
                      .picksFriends = true};

const PopupKind friends{.create = popup<FriendsPopup>,
                        .look = {"Friends_Lobby", 15, Vars::friendsButtonX, Vars::friendsTxtX},
                        .event = "FriendsClicked"};

const PopupKind invite{.create = popup<InvitePopup>,
                       .look = {"Request_Lobby", 16, Vars::requestButtonX, Vars::requestsTxtX},
                       .event = "InviteClicked",
                       .picksFriends = true};

const PopupKind settings{.create = popup<SettingsPopup>,
                         .look = {"Setting_Lobby", 18, Vars::settingsX, Vars::settingTxtX},
                         .event = "SettingsButton",
                         .eventParameters = {{"source", "Lobby"}},
                         .drift = 0.05};

// Only a look and not a kind, since this button navigates away and opens no popup.
const MenuButton::Look login{"Login_Lobby", 17, Vars::fbLoginX, Vars::loginTxtX};

constexpr Point origin{ProfilePopupVars::popupX, ProfilePopupVars::popupY};
constexpr Pose zoomedIn{.x = origin.x, .y = origin.y, .scale = 1, .alpha = 1};

/// The Facebook bar has no login button: the settings take its place, and the others move up.
MenuButton::Look onFacebookBar(MenuButton::Look look) {
    // The settings are recognised by their picture, so that name has to stay unique among the
    // kinds.
    const bool last = look.picture == settings.look.picture;
    look.x = last ? login.x + Vars::buttonFbOffsetSettingX : look.x + Vars::buttonFbOffsetX;
    look.captionX =
        last ? login.captionX + Vars::buttonFbOffsetSettingTxtX : look.captionX + Vars::buttonFbOffsetX;
    return look;
}

} // namespace

Popups::Popups(App& app) : View(app, {&app.popups.assets, &app.lobby.assets}) {
    // The popup state is shared through the app, so what an earlier menu bar left there is reset.
    app.popups.giftLen.set(0);
    app.popups.popupOpen.set(false);
    // Added first, so that the bar's buttons are drawn above the dimming and can still be tapped.
    shim_ = add(shim(0.8)).hidden();
    captions_ = add(make<Group>());
    cross_ =
        add(button("Cross_BTN_01", "Cross_BTN_02")).at(PopupsVars::closeBtnX, PopupsVars::closeBtnY).hidden();
    cross_->onTap([this] {
        playClick();
        closePopups();
    });

    addPopupButton(profile);
    sendGift_ = addPopupButton(gifts);
    addPopupButton(friends);
    addPopupButton(settings);
    if (app.globals.facebookPlayer())
        setupFbButtons();
    else
        setupButtons();
}

MenuButton& Popups::addButton(MenuButton::Look look) {
    return add(make<MenuButton>(app, app.globals.facebookPlayer() ? onFacebookBar(look) : look, *captions_));
}

MenuButton& Popups::addPopupButton(const PopupKind& kind) {
    MenuButton& opener = addButton(kind.look);
    // The kind is captured by reference, which holds because the kinds are constants that outlive
    // the buttons.
    return opener.onTap([this, &kind, &opener] { showPopup(kind, opener); });
}

void Popups::setupButtons() {
    addPopupButton(invite);
    MenuButton& fbLogin = addButton(login);
    fbLogin.onTap([this, &fbLogin] {
        // Stays lit, so a second tap can't start the navigation again.
        fbLogin.setLit(true);
        navigate("logout");
    });
    add(button("guestEditBtn")).at(Vars::profileImageEditX, Vars::profileImageEditY).onTap([this] {
        navigate("showEditProfile");
    });
}

void Popups::setupFbButtons() {
    // Takes the look of the invite kind but not its popup: Facebook's own invitation comes up
    // instead.
    addButton(invite.look).onTap([this] { Facebook(app).inviteFriendsFacebook(); });
}

void Popups::greet() {
    if (app.globals.facebookPlayer()) {
        // After a slow answer the player may be in a room already: then they wait for the return.
        const auto ready = [this] { return app.globals.REQUESTS_LOADED && showing(); };
        poll(0.1, ready, [this] { showRequests(); });
    } else if (!app.globals.ANDROID && app.device.keychain.get("EditShown") != "1") {
        navigate("showEditProfile");
        // Kept in the keychain, so the editor comes up unasked only once.
        app.device.keychain.set("EditShown", "1");
    }
    // The offers are for all players, and don't wait for the requests polled above.
    navigate("showOffers");
}

void Popups::showRequests() {
    navigate("showFeedColl");
    if (app.globals.REQUEST_ARRAY.empty())
        return;
    app.popups.giftLen.set(static_cast<int>(app.globals.REQUEST_ARRAY.size()));
    sendGift_->addGiftsCount();
    // The player may have opened the gifts already, or they may still be zooming out. The button
    // is lit in both cases, and a second copy is not wanted.
    if (!sendGift_->lit())
        showPopup(gifts, *sendGift_);
}

void Popups::showPopup(const PopupKind& kind, MenuButton& button) {
    logEvent(kind.event, kind.eventParameters);
    // Has to come before the new popup is set up, since it hides the shim and clears `popupOpen`,
    // which are both set again below.
    closePopups();
    View& opened = add(kind.create(app)).at(origin);
    newPopup_ = {&kind, opened, button};
    button.setLit(true);
    shim_->visible = true;
    app.popups.popupOpen.set(true);
    // The cross appears only when the zoom is over. It was added long before the popup, so it must
    // be brought to the front to be seen.
    tween(opened, zoomSeconds).from(zoomedOut(origin)).onEnd([this] { cross_->shown(true).toFront(); });
}

void Popups::closePopups() {
    if (!newPopup_)
        return;
    // Emptied at once, not at the end of the zoom: a second call finds nothing to close, and
    // showPopup() can fill it again. The copy keeps the popup and its button at hand for the end
    // of the tween.
    const OpenPopup closing = *std::exchange(newPopup_, std::nullopt);
    if (closing.kind->picksFriends)
        app.globals.selectedfriends.clear();
    shim_->visible = cross_->visible = false;
    app.popups.popupOpen.set(false);

    // A popup may be closed while it is still zooming in. That tween must go first, since it works
    // on the same values and ends by showing the cross.
    app.clock.cancelTweens(*closing.popup);
    closing.popup->touchable = false;
    tween(*closing.popup, zoomSeconds)
        .from(zoomedIn)
        .to(zoomedOut(origin, closing.kind->drift))
        .onEnd([closing] {
            closing.popup->dispose();
            // Lit until the old popup has gone, so its button can't open another one during the
            // zoom.
            closing.button->setLit(false);
        });
}

} // namespace game
