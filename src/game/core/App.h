#pragma once

#include "device/Services.h"
#include "game/core/Vocabulary.h"

#include <string_view>

namespace engine {
class AssetManager;
class Clock;
class Random;
class Runtime;
} // namespace engine

namespace net {
class HttpTransport;
}

namespace game {

class Assets;
class BetHud;
class LogError;
class SoundManager;
class TextParser;
struct GlobalVars;
struct LobbyState;
struct MachineState;
struct MenuBarState;
struct Settings;

/// All that the screens share. There is no other mutable global, so a new app is a clean game.
/// A member's own header tells what it offers; include the ones that you use.
class App {
    struct Records;
    std::unique_ptr<Records> records_;

public:
    App(Runtime& runtime, net::HttpTransport& http, const device::Services& device, Settings settings);
    ~App();

    Runtime& runtime;
    Clock& clock;
    Random& random;
    net::HttpTransport& http;
    const device::Services device;
    const Settings& settings;

    /// Lasts as long as the app.
    Scope scope;
    /// Ends, and begins anew, at every logout. Whatever moves chips belongs to it.
    Scope login;

    GlobalVars& globals;
    BetHud& hud;
    LobbyState& lobby;
    MenuBarState& popups;
    MachineState& machine;

    LogError& log;
    TextParser& texts;
    Assets& embedded;
    /// The HUD art and the room preloaders.
    AssetManager& assets;
    /// The shim and the splash picture.
    AssetManager& assets1;
    SoundManager& soundFXs;
    SoundManager& voiceOvers;
    SoundManager& music;

    /// Raises a navigation id at the root, for a caller that is not, or no longer, in the display tree.
    void navigate(std::string_view id);
    /// Drops all that is still under way for the player, and forgets what the next login must not find.
    void endLogin();
};

} // namespace game
