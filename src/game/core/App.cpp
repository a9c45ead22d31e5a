/*
 * Builds the objects that the screens share and takes them down in a set order. They live together
 * in one heap block, Records, to which the public references of App are bound. navigate() hands an
 * id to the content root as an event. endLogin() first cuts off what the old login started and
 * then clears the globals that the next one must find empty.
 */
#include "game/core/App.h"

#include "engine/Runtime.h"
#include "game/core/Assets.h"
#include "game/core/BetHud.h"
#include "game/core/GlobalVars.h"
#include "game/core/LobbyState.h"
#include "game/core/LogError.h"
#include "game/core/MachineState.h"
#include "game/core/MenuBarState.h"
#include "game/core/NavigationEvent.h"
#include "game/core/Settings.h"
#include "game/core/SoundManager.h"
#include "game/core/TextParser.h"

namespace game {

struct App::Records {
    Runtime& runtime;
    net::HttpTransport& http;
    Settings settings;

    // Members are built in the order of declaration: log takes globals and hud takes log, so both
    // must stay below what they use.
    GlobalVars globals;
    LogError log{globals, http};
    BetHud hud{log};
    LobbyState lobby{runtime.loader};
    MenuBarState popups{runtime.loader};
    MachineState machine{runtime.loader};
    TextParser texts;
    Assets embedded{runtime};
    AssetManager assets{runtime.loader}, assets1{runtime.loader};
    SoundManager soundFXs{runtime}, voiceOvers{runtime}, music{runtime};
};

// records_ is declared ahead of the references in App and so is built first; below them, they
// would be bound through a pointer not yet set.
App::App(Runtime& runtime, net::HttpTransport& http, const device::Services& device, Settings settings)
    : records_(new Records{runtime, http, std::move(settings)}),
      runtime(runtime),
      clock(runtime.clock),
      random(runtime.random),
      http(http),
      device(device),
      settings(records_->settings),
      globals(records_->globals),
      hud(records_->hud),
      lobby(records_->lobby),
      popups(records_->popups),
      machine(records_->machine),
      log(records_->log),
      texts(records_->texts),
      embedded(records_->embedded),
      assets(records_->assets),
      assets1(records_->assets1),
      soundFXs(records_->soundFXs),
      voiceOvers(records_->voiceOvers),
      music(records_->music) {
    // The handler uses this, so it is tied to scope, which ends in the destructor while log still
    // exists.
    runtime.faults.reported.connect(scope,
                                    [this](Faults::Kind, const std::string& text) { log.logError(text); });
}

App::~App() {
    // Screens reach into the records as they go, so they go first.
    runtime.stage.inputs().disposeChildren();
    runtime.stage.content().disposeChildren();
    // The scopes end by hand while the shared objects still stand; records_, as the first member
    // of App, is destroyed last.
    login.end();
    scope.end();
    runtime.stage.endFrame();
}

void App::navigate(std::string_view id) {
    runtime.stage.content().raise(NavigationEvent{std::string(id)});
}

void App::endLogin() {
    // Renewed before the globals are cleared, so that nothing of the old login can write into them
    // afterwards.
    login.renew();
    soundFXs.stopAllSounds();
    music.stopAllSounds();

    // Other globals keep their values, among them seq_id, so request numbers go on rising across
    // logins.
    globals.FB_LOGIN_SUCCESS = false;
    globals.LMC_LOGGED_IN = false;
    globals.REQUESTS_LOADED = false;
    globals.REQUEST_ARRAY.clear();
    globals.validating.clear();
    globals.ZUVIR_SLOTS_SET = false;
    globals.ZUVIR_SYMBOL.clear();
    globals.ZUVIR_SYMBOL_TEXTURE = {};
    globals.REEL_TAB_FRIENDS_LIST.clear();
}

} // namespace game
