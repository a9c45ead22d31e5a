#pragma once

#include "app/Router.h"
#include "device/System.h"
#include "net/Http.h"

namespace app {

/// The root screen. It takes the game from its first frame to the login page, and from then on is the
/// parent of every screen that its router opens.
class Game : public game::View {
public:
    /// `onStarted` runs when the first login page is there.
    Game(game::App& app, engine::Callback onStarted);

private:
    void onAddedToStage() override;
    void startupCall();
    void handleBootup(const net::HttpResponse& response);
    void bootUpError();
    void startUpObjects();
    void logout();
    void handleDeviceEvent(device::System::Event event);

    Router router_{app, *this};
    engine::Callback onStarted_;
};

} // namespace app
