#pragma once

#include "app/Program.h"
#include "driver/Network.h"
#include "driver/RecordedDesktop.h"
#include "driver/TempFolder.h"

#include <atomic>

namespace driver {

/// The real game without a window, on a clock that runs as fast as it can. The same options and input give
/// the same run. The server, the desktop and the weather stand outside the game, and outlast a restart.
class Session {
public:
    static constexpr double frameSeconds = 1.0 / 60;
    /// How long, in game time, anything is waited for.
    static constexpr double waitLimit = 30;

    /// Options without a data folder get a temporary one and, unless they have one, the seed 1. A
    /// folder that outlasts the run has its keychain in the secret service, as in the game.
    explicit Session(app::Options options);
    ~Session();

    RecordedDesktop desktop;
    Weather weather;
    /// After every frame.
    engine::Signal<> stepped;
    /// Every request of the game, oldest first, whatever became of it.
    std::vector<net::HttpRequest> sent;
    /// What the game has written to its error log since its first frame.
    std::vector<std::string> errorLog;
    /// While it is on, a texture or a sound that can't be had is no fault: for answers that name wrong ones.
    bool mayMissAssets = false;

    /// On the frame clock, across restarts. The server's clock keeps step with it.
    double secondsPlayed() const { return static_cast<double>(frames_) * frameSeconds; }
    void step();
    void wait(double seconds);
    /// Steps until `holds`; false when the limit passes first.
    bool waitUntil(const std::function<bool()>& holds);
    /// Ends the game as a kill would, and starts it with these settings changed and without the old link.
    void restart(const std::vector<std::string>& settings);

    /// Lets the faults pass whose messages hold the text.
    void allow(std::string text) { allowed_.push_back(std::move(text)); }
    /// The faults not allowed since the call before, one a line.
    std::string takeFaults();

    const app::Options& options() const { return options_; }
    app::Program& program() { return *program_; }
    engine::Runtime& runtime() { return program_->runtime(); }
    game::App& app() { return program_->app(); }
    /// Throws when the game was given a host of its own.
    localserver::Server& server();
    /// The chips as the game counts them.
    double balance();
    /// The names in the analytics file, oldest first.
    std::vector<std::string> analyticsEvents() const;

private:
    void start();

    std::optional<TempFolder> folder_;
    app::Options options_;
    std::vector<std::string> allowed_;
    std::vector<std::string> faults_;
    std::atomic<std::int64_t> frames_ = 0;
    std::unique_ptr<localserver::Server> server_;
    std::unique_ptr<app::Program> program_;
    /// Belongs to the program.
    Network* network_ = nullptr;
    engine::Scope scope_;
};

} // namespace driver
