#pragma once

#include "app/Options.h"
#include "engine/Runtime.h"
#include "engine/Window.h"
#include "net/Http.h"

namespace device {
class Desktop;
class DesktopServices;
} // namespace device

namespace game {
class App;
}

namespace localserver {
class Server;
}

namespace app {

class Quenloft;

/// What differs between a player's run and a test's.
struct Surroundings {
    /// Outlives the program.
    device::Desktop& desktop;
    std::unique_ptr<net::HttpTransport> transport;
    /// Off is no window and no sound.
    bool windowed = true;
    /// Hears every fault, from the first line of the start-up on. May be empty.
    std::function<void(engine::Faults::Kind, const std::string&)> onFault;
};

/// The game with all that it stands on. Each member is made after, and goes before, those that it uses.
class Program {
public:
    /// Throws when the data folder, the local server or the window can't be had.
    Program(const Options& options, Surroundings surroundings);
    ~Program();

    /// Delivers the answers that are in, and moves the game on. It reads no input and draws nothing.
    void frame(double seconds);
    /// A frame in the window: its input before, its picture after.
    void showFrame(double seconds);
    void handle(engine::Window::Event event);
    /// The player has closed the window, or the game has asked to end.
    bool finished() const;

    engine::Runtime& runtime() { return runtime_; }
    game::App& app();
    /// A program without one opens it here, off screen.
    engine::Window& window();

private:
    /// Shows the splash picture. Nothing moves on it, so the steps of the start-up need not each wait for the
    /// display: they follow one another without a picture, for a moment at most.
    void hurryStart();

    std::unique_ptr<localserver::Server> server_;
    engine::Runtime runtime_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<net::HttpTransport> transport_;
    std::unique_ptr<device::DesktopServices> services_;
    std::unique_ptr<Quenloft> game_;
    engine::Scope scope_;
};

/// The local server of the options' data folder, on a free port. Without a clock it goes by the system's.
std::unique_ptr<localserver::Server> startLocalServer(const Options& options,
                                                      std::function<std::int64_t()> clock = {});

} // namespace app
