// The game as a player runs it, with its window, sound, server and pace, and a finger of its own. It prints
// the moment at which the login page could be tapped and, when told to go on to "rooms", how each one opened.

#include "app/Program.h"
#include "bench/Median.h"
#include "bench/Stopwatch.h"
#include "bench/play/Rooms.h"
#include "device/desktop/UserDesktop.h"
#include "driver/Sight.h"
#include "engine/Heap.h"
#include "net/CurlTransport.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace {

using namespace bench;

// Real seconds that a single wait may take before it counts as stuck.
constexpr double patience = 30;

// Drives the program from outside, a frame at a time. Each wait is a call of playUntil() with its
// own condition, and taps go to the stage between frames or from within such a condition.
class Player {
public:
    explicit Player(const app::Options& options)
        : desktop_(options.dataDir),
          program_(options,
                   {.desktop = desktop_,
                    .transport = std::make_unique<net::CurlTransport>(),
                    .onFault = [this](engine::Faults::Kind, const std::string& text) { fault_ = text; }}) {}

    game::App& app() { return program_.app(); }

    /// Gives the seconds that each frame took, without the wait between them.
    std::vector<double> playUntil(const std::function<bool()>& holds) {
        // The condition is asked before each frame, so the list is empty when it holds from the
        // start.
        std::vector<double> frames;
        for (const double start = now(); !holds();) {
            // The wait for the frame stays outside the stopwatch, so a frame's time is its work
            // alone.
            const double seconds = program_.window().awaitFrame();
            frames.push_back(secondsOf([&] { program_.showFrame(seconds); }));
            // The fault handler merely notes the text. It is thrown from here, once the frame is
            // over, and ends the run.
            if (!fault_.empty())
                throw std::runtime_error(fault_);
            if (now() > start + patience)
                throw std::runtime_error("stuck at: " + driver::describeStage(stage()));
        }
        return frames;
    }

    std::vector<double> playFor(double seconds) {
        // The end is fixed when the call is made and is kept inside the condition.
        return playUntil([end = now() + seconds] { return now() > end; });
    }

    std::vector<double> await(std::string_view name) {
        return playUntil([&] { return inReach(name).has_value(); });
    }

    // Gives the centre of the first sighting with nothing in its way. An empty text from
    // obstacle() means that it is free.
    std::optional<engine::Point> inReach(std::string_view name) {
        for (const driver::Sighting& sighting : driver::find(stage(), name))
            if (driver::obstacle(stage(), sighting).empty())
                return sighting.area.centre();
        return {};
    }

    /// Does nothing when it is out of reach.
    void tap(std::string_view name) {
        if (const auto centre = inReach(name))
            for (const auto phase : {engine::Touch::Phase::Began, engine::Touch::Phase::Ended})
                stage().touch({phase, *centre});
    }

private:
    engine::Stage& stage() { return program_.runtime().stage; }

    // The program is given the desktop and a handler that writes the fault, so both stand before
    // it: members are built in this order and destroyed in the reverse one.
    std::string fault_;
    device::UserDesktop desktop_;
    app::Program program_;
};

void enterLobby(Player& player) {
    player.tap("Login_Facebook_01");
    // The condition acts as well as asks: before each frame it taps whichever of the two buttons
    // is in reach. So it doesn't matter which comes first, or whether one comes at all.
    player.playUntil([&] {
        player.tap("Continue");
        player.tap("Cross_BTN_01");
        return player.inReach("BTN_Leaders_Open_01").has_value();
    });
}

net::Json visit(Player& player, const game::RoomInfo& room) {
    // Lets the screen settle, so that what is left of the login or of the room before is not
    // charged to this one.
    player.playFor(0.5);
    game::App& app = player.app();
    const double start = now();
    const double play = secondsOf([&] { enter(app, room); });
    // Has to take at least one frame, since at(0) below throws on an empty list.
    std::vector<double> loading = player.await("Spin_01_UI");
    // Includes the waits between the frames, as a player would feel them, while the loading frames
    // are counted without.
    const double opening = now() - start;
    // A player's "play" is raised inside a frame.
    loading.at(0) += play;

    player.tap("Spin_01_UI");
    const std::vector<double> spinning = player.playFor(1);
    app.navigate("backtomenuShow");
    // Loading is judged by its worst frame, since one long frame is a visible hitch, and spinning
    // by its usual one. A play of 30 ms before a first frame of 12 ms counts as a frame of 42 ms.
    return {{"name", room.name},
            {"opening", opening},
            {"loading frame", std::ranges::max(loading)},
            {"spinning frame", median(spinning)}};
}

} // namespace

int main(int count, char** arguments) {
    // Comes before the player is made, and with it the program that loads the pictures.
    engine::prepareHeapForPictures();
    try {
        // Filled in by readOptions() through the description it is given, so it has to exist
        // before the player does.
        std::string goal;
        Player player(
            app::readOptions({arguments + 1, arguments + count},
                             {.name = "bench-windowed-game", .argumentName = "GOAL", .argument = goal}));
        player.await("Login_Guest_01");
        // A moment and not a duration: the clock is shared between processes, so the launcher
        // takes its own start from it. Started at 100 and ready at 101.5 makes 1.5 s.
        net::Json report{{"ready", now()}};
        if (goal == "rooms") {
            enterLobby(player);
            for (const game::RoomInfo& room : openRooms(player.app()))
                report["rooms"].push_back(visit(player, room));
        }
        fmt::print("{}\n", report.dump());
        return 0;
    } catch (const std::exception& error) {
        // Standard output is kept for the report, which the launcher parses. The exit code tells
        // it that there is none.
        fmt::print(stderr, "bench-windowed-game: {}\n", error.what());
        return 1;
    }
}
