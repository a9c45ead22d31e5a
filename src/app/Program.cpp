/*
 * Builds the game on top of its server, runtime, window and device services, and drives it frame
 * by frame. Settings pass through `withHosts` on the way, so that the services and the game see
 * the final addresses. A frame delivers network answers before it advances the runtime, and
 * `showFrame` puts input and drawing around that. The constructor of a windowed program also runs
 * the first frames itself.
 */
#include "app/Program.h"

#include "app/Quenloft.h"
#include "device/desktop/DesktopServices.h"
#include "localserver/Server.h"
#include "localserver/storage/Folders.h"

#include <random>
#include <thread>

namespace app {

namespace {

game::Settings withHosts(game::Settings settings, const localserver::Server* server) {
    if (server)
        settings.host = server->url();
    // The game's host must be settled before this, because the Graph address is built on it: a
    // local server at URL gives URL/graph.
    if (settings.graphHost.empty())
        settings.graphHost = settings.host + "/graph";
    return settings;
}

} // namespace

std::unique_ptr<localserver::Server> startLocalServer(const Options& options,
                                                      std::function<std::int64_t()> clock) {
    return std::make_unique<localserver::Server>(
        localserver::Options{.dataDir = options.dataDir, .seed = options.seed, .clock = std::move(clock)});
}

// A given seed goes to both the local server and the runtime, so that chance repeats on both
// sides. Without one, the runtime draws its own.
Program::Program(const Options& options, Surroundings surroundings)
    : server_(options.settings.host.empty() ? startLocalServer(options) : nullptr),
      runtime_({.assetFolder = engine::sharedFolder("assets"),
                .seed = options.seed ? *options.seed : std::random_device()(),
                .sound = surroundings.windowed}),
      transport_(std::move(surroundings.transport)) {
    if (surroundings.onFault)
        runtime_.faults.reported.connect(scope_, surroundings.onFault);

    device::Phone phone{.dataDir = localserver::madeFolder(options.dataDir),
                        .android = options.settings.android};
    // The window comes before the services because they are given a phone with its screen size.
    // Without a window the phone keeps its default size.
    if (surroundings.windowed) {
        window_ = std::make_unique<engine::Window>(
            runtime_, engine::Window::Options{.title = "Larkmoor Vedovo", .fullscreen = options.fullscreen});
        window_->events.connect(scope_, [this](engine::Window::Event event) { handle(event); });
        phone.screenWidth = window_->screenWidth();
        phone.screenHeight = window_->screenHeight();
    }

    const game::Settings settings = withHosts(options.settings, server_.get());
    services_ = std::make_unique<device::DesktopServices>(runtime_, *transport_, surroundings.desktop, phone,
                                                          settings.graphHost);
    game_ = std::make_unique<Quenloft>(runtime_, *transport_, services_->services(), settings);
    if (surroundings.windowed)
        hurryStart();
}

// Defined here, where the classes that the header merely declares are complete, as `unique_ptr`
// needs in order to delete them.
Program::~Program() = default;

void Program::frame(double seconds) {
    runtime_.faults.attempt([this] { transport_->poll(); });
    runtime_.advance(seconds);
}

void Program::showFrame(double seconds) {
    window().pumpInput();
    frame(seconds);
    window().present();
}

void Program::hurryStart() {
    using Time = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds patience{250};
    constexpr std::chrono::microseconds pause{250};
    showFrame(0);
    const Time::time_point end = Time::now() + patience;
    // Loads and requests are counted together because the start-up alternates between them. It
    // ends when both are at zero or after 250 milliseconds, and later frames finish the rest. The
    // short sleep keeps the wait from taking a whole core, and a step of 0 seconds leaves the
    // game's time where it is.
    while (runtime_.loader.pending() + transport_->pending() > 0 && Time::now() < end) {
        std::this_thread::sleep_for(pause);
        frame(0);
    }
}

void Program::handle(engine::Window::Event event) {
    runtime_.faults.attempt([&] { services_->system().handle(event); });
}

bool Program::finished() const {
    return services_->system().exited();
}

game::App& Program::app() {
    return game_->app();
}

engine::Window& Program::window() {
    if (!window_)
        window_ = std::make_unique<engine::Window>(runtime_, engine::Window::Options{.offscreen = true});
    return *window_;
}

} // namespace app
