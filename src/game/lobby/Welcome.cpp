/*
 * Brings the lobby up in a chain of asynchronous steps, each started by the end of the one before:
 * the catalogue request, the lobby's art, the popups' art, the drawing, and last the wait for the
 * login flag. The order matters, since the room icons to load are named by the catalogue and
 * drawScreen takes its pictures and sounds from the loaded art. Both asset stores hang on the app
 * and not on this screen, so cleanTexture purges them by name. Once the lobby is live, a tap on a
 * room or on the shop button bounces first and then navigates.
 */
#include "game/lobby/Welcome.h"

#include "game/account/Virality.h"
#include "game/core/Assets.h"
#include "game/core/Balance.h"
#include "game/core/BetHud.h"
#include "game/core/GlobalVars.h"
#include "game/core/Lmc.h"
#include "game/core/LobbyState.h"
#include "game/core/LogError.h"
#include "game/core/MenuBarState.h"
#include "game/core/Numbers.h"
#include "game/core/SoundManager.h"
#include "game/core/Web.h"
#include "game/layout/LobbyScreenVars.h"
#include "game/layout/Slots1GamescreenVars.h"
#include "game/lobby/LoginBonus.h"
#include "game/lobby/PlayerCard.h"
#include "game/lobby/Popups.h"
#include "game/lobby/RoomStrip.h"
#include "game/widgets/Bounce.h"
#include "game/widgets/LoadingBar.h"

#include <algorithm>

namespace game {

using Vars = LobbyScreenVars;

namespace {

/// Of the loading bar; the popups' art fills the rest.
constexpr double ownShare = 0.7;
constexpr double flakesY = -500, secondsToFillTheSky = 14;

} // namespace

Welcome::Welcome(App& app) : Screen(app) {
    borrow(app.lobby.assets);
}

void Welcome::onAddedToStage() {
    loadingBar_ = add(make<LoadingBar>(app));
    gameSetup();
}

void Welcome::cleanTexture() {
    app.lobby.assets.purge();
    app.popups.assets.purge();
}

void Welcome::gameSetup() {
    const BootupConfig& config = app.globals.data;
    fetch(app, scope(), postTo(config.BASE_RES_URL + config.GAME_SETUP_URL),
          [this](const net::HttpResponse& response) { keepCatalogue(response); });
}

void Welcome::keepCatalogue(const net::HttpResponse& response) {
    // BadData ends the start-up here: the notice goes up, loadArt is not reached, and TOTAL_ROOMS
    // keeps its former value.
    try {
        app.lobby.catalogue = GameSetup::read(response.ok() ? response.body : "",
                                              [this](const std::string& fault) { app.log.logError(fault); });
    } catch (const BadData&) {
        return showConnectionLost(app);
    }
    app.globals.TOTAL_ROOMS = static_cast<int>(app.lobby.catalogue.roomArray.size());
    loadArt();
}

void Welcome::loadArt() {
    AssetManager& art = app.lobby.assets;
    // One icon for each room, found by the room's name, so a room in the catalogue needs a file of
    // that name with "_Icon.png" after it.
    for (const RoomInfo& room : app.lobby.catalogue.roomArray)
        art.enqueue(artPath("RoomPreloaders", room.name + "_Icon.png"));
    art.enqueue(artPath("RoomPreloaders", "guestEditBtn.png"))
        .enqueue(artPath("Lobby", "LobbySpriteSheet.xml"))
        .enqueue(artPath("LobbyVfx", "LobbyVfx.xml"))
        .enqueue(artPath("Lobby", "LMC_Lobby_BG.png"))
        .enqueue("sounds/bg/LoungeLoopMix.mp3", "lobbyAmbienceMix")
        .enqueue("sounds/SFX/surprise.mp3", "win")
        .enqueue("sounds/SFX/Shop_BTN.mp3", "shopButton")
        .load(
            scope(), [this] { loadPopupArt(); },
            [this](double fraction) { loadingBar_->setProgress(fraction * ownShare); });
}

void Welcome::loadPopupArt() {
    // The rooms borrow it too, so no way into one is drawn before it is in.
    for (const char* atlas : {"PopupAssets.xml", "PopupAssetsBase.xml", "BuyChips.xml"})
        app.popups.assets.enqueue(artPath("Popups", atlas));
    // The bar goes on from where loadArt left it: with half of this art in, it stands at 0.7 + 0.5
    // × 0.3 = 0.85.
    app.popups.assets.load(
        scope(), [this] { drawScreen(); },
        [this](double fraction) { loadingBar_->setProgress(ownShare + fraction * (1 - ownShare)); });
}

// The order of the add calls is the stacking order, from the background up. The shim goes in last
// so that it covers the whole lobby until loggedIn takes it away.
void Welcome::drawScreen() {
    app.soundFXs.addSounds(app.lobby.assets, {"win", "shopButton"});
    app.music.addSounds(app.lobby.assets, {"lobbyAmbienceMix"});
    loadingBar_->dispose();

    add(image("LMC_Lobby_BG")).at(Vars::bgX, Vars::bgY);
    add(app.embedded.particles("Welcome_buddy", "SlowFlakes"))
        .emitAt(Slots1GamescreenVars::snowFlakesX, flakesY)
        .start()
        .runAhead(secondsToFillTheSky);
    strip_ = add(make<RoomStrip>(app, [this](const RoomInfo& room, Node& icon) { enterRoom(room, icon); }));
    add(image("Logo_LMC")).at(Vars::logoX, Vars::logoY);
    drawChips();
    bonus_ = add(make<LoginBonus>(app));
    card_ = add(make<PlayerCard>(app));
    menuBar_ = add(make<Popups>(app));
    shim_ = add(shim(0.6));

    // The login and the loading run independently, and either may finish first. Polling the flag
    // covers both cases, and loggedIn can count on every widget being drawn.
    const auto userStateIn = [this] { return app.globals.LMC_LOGGED_IN; };
    poll(0.2, userStateIn, [this] { loggedIn(); });
    app.music.playSound("lobbyAmbienceMix", 1, 999);
    logEvent("LobbyLoaded");
    if (!app.globals.ANDROID)
        Virality(app).checkPublishPerm();
}

void Welcome::drawChips() {
    add(image("Base_Chips_Lobby")).at(Vars::chipsBaseX, Vars::chipsBaseY);
    Button& buy = add(button("BuyChips_01", "BuyChips_02")).at(Vars::buyChipsX, Vars::buyChipsY);
    buy.onTap([this, &buy] { buyChips(buy); });
    add(image("Chips_Icon")).at(Vars::chipsIconX, Vars::chipsIconY);

    // The text belongs to LobbyState, so it can be written from outside this screen; the label
    // made here is only where it appears.
    app.lobby.chipsBlcTxt.set(decimal(app.hud.balance()));
    app.lobby.chipsBlcTxt
        .showIn(add(
            label("", font::bold, Vars::chipsBlcTxtWidth, Vars::chipsBlcTxtHeight, Vars::chipsBlcTxtSize)))
        .at(Vars::chipsBlcTxtX, Vars::chipsBlcTxtY);
}

void Welcome::loggedIn() {
    GlobalVars& globals = app.globals;
    // Counted here because it needs both the catalogue and the player's level, which is known only
    // after the login.
    globals.ROOMS_UNLOCKD =
        static_cast<int>(std::ranges::count_if(app.lobby.catalogue.roomArray, [&](const RoomInfo& room) {
            return room.opensAt(globals.CURRENT_LEVEL);
        }));
    card_->showPlayer();
    strip_->addLocks();
    navigate("showLeaderboard");
    // The account's balance has to be in the HUD first, as showBalance is passed no amount.
    app.hud.resetBalance(globals.LMC_AC_BALANCE);
    showBalance(app, decimal);
    bonus_->start();
    shim_->dispose();
    menuBar_->greet();
}

void Welcome::enterRoom(const RoomInfo& room, Node& icon) {
    // The room is chosen through these globals. They are set before the bounce because "play"
    // names no room when it is sent.
    app.globals.ROOM_ID = room.name;
    app.globals.ROOM_NO = room.id;
    logEvent("RoomButtonClicked", {{"roomID", room.name}});
    bounceThen(icon, [this] {
        app.music.stopSound("lobbyAmbienceMix");
        navigate("play");
    });
}

void Welcome::buyChips(Node& button) {
    playSound("shopButton");
    bounceThen(button, [this] {
        logEvent("StoreButton", {{"source", "Lobby"}});
        navigate("store");
    });
}

// Both the room icons and the shop button come through here. The action is captured by value, as
// it runs after this call has returned.
void Welcome::bounceThen(Node& tapped, Callback then) {
    touchable = false;
    bounce(app, tapped, 0.5).onEnd([this, then] {
        // Taps are let in again before the action runs: the lobby stays beneath the room it opens,
        // and nothing else here would make it touchable on the way back.
        touchable = true;
        then();
    });
}

} // namespace game
