#pragma once

#include "game/core/App.h"
#include "game/core/Settings.h"

namespace app {

/// The entry class: builds the app, fixes its device profile, and starts `Game` beneath the splash picture.
/// The runtime, the transport and the services outlive it.
class Quenloft {
public:
    Quenloft(engine::Runtime& runtime, net::HttpTransport& http, const device::Services& device,
             game::Settings settings);

    game::App& app() { return app_; }

private:
    game::App app_;
};

} // namespace app
