/*
 * Runs the game without a window, frame by frame, against a local server or a given host. The
 * constructor settles the folder, seed and host, and start builds the network and the program;
 * restart replaces the program while the server, weather and collected logs stay. Waiting goes
 * through step, so game time advances by whole frames.
 */
#include "driver/Session.h"

#include "device/desktop/AnalyticsFile.h"
#include "device/desktop/SecretKeychain.h"
#include "game/core/App.h"
#include "game/core/BetHud.h"
#include "game/core/LogError.h"
#include "localserver/Server.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>

namespace driver {

namespace {

/// Our own server always answers, so even on a busy machine the frames wait for it.
constexpr double ownServerPatience = 20;
/// Where the calendar of a temporary folder begins, in seconds since 1970.
constexpr std::time_t fixedDate = 1'800'000'000;

} // namespace

Session::Session(app::Options options) : options_(std::move(options)) {
    if (options_.dataDir.empty()) {
        options_.dataDir = folder_.emplace().path();
        // A temporary folder gets a fixed seed and, below, a fixed date, so that runs can repeat;
        // a seed given in the options wins.
        options_.seed = options_.seed.value_or(1);
    } else {
        desktop.lastingKeychain = std::make_unique<device::SecretKeychain>(options_.dataDir);
    }
    if (options_.settings.host.empty()) {
        // The start is captured once and then moves with the time played, not the real clock:
        // after 90.4 seconds a temporary folder's calendar shows 1,800,000,090.
        server_ = app::startLocalServer(options_, [this, began = folder_ ? fixedDate : std::time(nullptr)] {
            return began + std::llround(secondsPlayed());
        });
        options_.settings.host = server_->url();
    }
    start();
}

Session::~Session() = default;

void Session::start() {
    // Compared at each start, since a restart may change the host. Another host gets patience 0,
    // which Network raises to one frame.
    const bool ownServer = server_ && options_.settings.host == server_->url();
    auto network = std::make_unique<Network>(weather, sent, ownServer ? ownServerPatience : 0);
    // Taken before the move below empties the unique_ptr. The program's side owns the network, and
    // step needs this pointer to drive it.
    network_ = network.get();
    const auto noteFault = [this](engine::Faults::Kind kind, const std::string& text) {
        if (kind != engine::Faults::Kind::MissingAsset || !mayMissAssets)
            faults_.push_back(text);
    };
    program_ = std::make_unique<app::Program>(options_, app::Surroundings{.desktop = desktop,
                                                                          .transport = std::move(network),
                                                                          .windowed = false,
                                                                          .onFault = noteFault});
    app().log.logged.connect(scope_, [this](const std::string& line) { errorLog.push_back(line); });
}

void Session::restart(const std::vector<std::string>& settings) {
    // Cleared first, so the last start's argument isn't used again unless the new settings bring
    // one.
    options_.settings.invokeArgument.reset();
    options_ = app::amendOptions(options_, settings);
    // The old program goes before start builds the next, so two never share the data folder.
    program_.reset();
    start();
}

void Session::step() {
    // The exchange comes first, so that answers due by now are ready for the frame that follows.
    network_->exchange(runtime().clock.now(), frameSeconds);
    runtime().loader.awaitAll();
    program_->frame(frameSeconds);
    ++frames_;
    stepped.emit();
}

void Session::wait(double seconds) {
    // Rounds to whole frames: at 1/60 second a frame, 0.5 takes 30 steps, and less than half a
    // frame takes none.
    for (double frames = std::round(seconds / frameSeconds); frames > 0; --frames)
        step();
}

bool Session::waitUntil(const std::function<bool()>& holds) {
    // The condition is tested before the first step and again after the last: a limit of 2 frames
    // means 2 steps and 3 tests.
    for (double frames = std::round(waitLimit / frameSeconds); !holds(); --frames) {
        if (frames <= 0)
            return false;
        step();
    }
    return true;
}

std::string Session::takeFaults() {
    std::string lines;
    // Empties faults_, so allowed faults are dropped for good and the next call sees just newer
    // ones.
    for (const std::string& fault : std::exchange(faults_, {})) {
        const auto covers = [&](const std::string& text) { return fault.find(text) != std::string::npos; };
        if (std::ranges::none_of(allowed_, covers) && lines.find(fault + "\n") == std::string::npos)
            lines += fault + "\n";
    }
    return lines;
}

localserver::Server& Session::server() {
    if (!server_)
        throw std::runtime_error("with --host there is no local server");
    return *server_;
}

double Session::balance() {
    return app().hud.balance();
}

std::vector<std::string> Session::analyticsEvents() const {
    // Reads the file afresh, one entry a line: the name, else the type, else an empty text. A file
    // that can't be opened gives an empty list.
    std::vector<std::string> names;
    std::ifstream file(device::AnalyticsFile::pathIn(options_.dataDir));
    for (std::string line; std::getline(file, line);) {
        const net::Field record = net::Field::tryParse(line);
        names.push_back(record["name"].textOr(record["type"].textOr("")));
    }
    return names;
}

} // namespace driver
