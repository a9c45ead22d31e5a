/*
 * Runs the start-up as a chain of callbacks: the splash art loads, the device's details go to the
 * server, the reply becomes the configuration, the HUD art and two sounds load, and the login page
 * opens. A reply that can't be read leads to an alert whose button starts again from the request.
 * The routes set up in the constructor serve the screens after that, and logout falls back to the
 * login page without a new bootup request.
 */
#include "app/Game.h"

#include "app/routes/Routes.h"
#include "device/Alerts.h"
#include "device/Analytics.h"
#include "game/account/LoginPage.h"
#include "game/core/GlobalVars.h"
#include "game/core/Settings.h"
#include "game/core/SoundManager.h"
#include "game/core/TextParser.h"
#include "game/core/Web.h"

#include <fmt/core.h>

namespace app {

using namespace game;

namespace {

// The match is exact, so "de" gives "en", and so does a longer code such as "fr-CA".
std::string servedLanguage(const std::string& code) {
    return code == "fr" || code == "it" || code == "jp" || code == "es" ? code : "en";
}

} // namespace

Game::Game(App& app, Callback onStarted) : View(app, {&app.assets1}), onStarted_(std::move(onStarted)) {
    router_.route("logout", [this] { logout(); });
    for (const auto addRoutes :
         {addLobbyRoutes, addRoomRoutes, addShowRoutes, addChipsRoutes, addBonusRoutes, addBuddiesRoutes})
        addRoutes(router_);
}

void Game::onAddedToStage() {
    device::System& system = app.device.system;
    if (system.info().architecture == "ARM")
        system.events.connect(scope(), [this](device::System::Event event) { handleDeviceEvent(event); });

    app.assets1.enqueue(artPath("RoomPreloaders", "shim.png"))
        .enqueue(artPath("Splash", "splashScreen.png"))
        .load(scope(), [this] {
            add(image("splashScreen"));
            startupCall();
        });
}

void Game::startupCall() {
    GlobalVars& globals = app.globals;
    const device::SystemInfo& info = app.device.system.info();
    globals.LANG = servedLanguage(info.language);
    globals.DEVICE_OS = info.os;
    globals.DEVICE_RESOLUTION = fmt::format("{}X{}", info.screenWidth, info.screenHeight);
    app.device.analytics.startSession(globals.IOSFLURRYID);

    net::Query query = deviceQuery(globals);
    query.emplace_back("resolution", globals.DEVICE_RESOLUTION);
    fetch(app, scope(), postTo(app.settings.host + "/lmc/code/bootup.php", query),
          [this](const net::HttpResponse& response) { handleBootup(response); });
}

void Game::handleBootup(const net::HttpResponse& response) {
    try {
        // A failed response is read as an empty `Field`, so that it goes through the same reading
        // and the same catch as a malformed body.
        app.globals.data = BootupConfig::read(response.ok() ? Field::parse(response.body) : Field());
    } catch (const BadData&) {
        return bootUpError();
    }
    app.assets.enqueue(artPath("HUDbuttons", "HUDbuttons.xml"))
        .enqueue(artPath("RoomPreloaders", "RoomPreloaders.xml"))
        .enqueue("sounds/SFX/SpinBtn.mp3", "spinButton")
        .enqueue("sounds/SFX/click.mp3")
        .load(scope(), [this] { startUpObjects(); });
}

void Game::bootUpError() {
    // The retry starts a session again in `startupCall`, so this one is ended first to keep starts
    // and ends in pairs.
    app.device.analytics.endSession();
    app.device.alerts.show(scope(), {"No Internet Connection",
                                     "Please check your internet connection and try again.",
                                     {{"OK", [this] { startupCall(); }}}});
}

void Game::startUpObjects() {
    app.soundFXs.addSounds(app.assets, {"spinButton", "click"});
    app.texts.loadLangXml(app);
    router_.open<LoginPage>();
    // Comes after the login page is open, because the callback takes away the picture that has
    // covered the start-up.
    onStarted_();
}

void Game::logout() {
    // The open screens are children of this node, so this closes them, and the router has no list
    // of its own to reset. The splash picture is added again before the login page so that it lies
    // beneath it.
    disposeChildren();
    app.endLogin();
    add(image("splashScreen"));
    router_.open<LoginPage>();
}

void Game::handleDeviceEvent(device::System::Event event) {
    const bool active = event == device::System::Event::Activate;
    // Sound needs both an active game and the player's setting: Activate with GAME_MUSIC off still
    // mutes the music. An event other than Activate mutes both, the back key included.
    app.music.muteAll(!(active && app.globals.GAME_MUSIC));
    app.soundFXs.muteAll(!(active && app.globals.GAME_SFX));
    if (active)
        app.device.analytics.startSession(app.globals.IOSFLURRYID);
    else
        app.device.analytics.endSession();
    if (event == device::System::Event::BackKey)
        app.device.system.exit();
}

} // namespace app
