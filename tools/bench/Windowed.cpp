// The real game in a real window, each time in a fresh process. Every figure is a median over the runs.

#include "bench/Goals.h"
#include "bench/Median.h"
#include "bench/Stopwatch.h"
#include "bench/play/Commands.h"
#include "net/Field.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace bench {
namespace {

struct Run {
    double secondsToReady;
    net::Field report;
};

/// Starts a program that lies beside this one, and reads what it has printed by its end.
Run launch(std::vector<std::string> words) {
    // Sounds are decoded and mixed even without a sound card, and the user's keyring is left alone.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    words[0] = std::filesystem::read_symlink("/proc/self/exe").replace_filename(words[0]);
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const driver::TempFolder folder;
    const std::string output = folder.path() + "/report.json";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t child = 0;
    int status = -1;
    const double start = now();
    if (posix_spawn(&child, arguments[0], &files, nullptr, arguments.data(), environ) == 0)
        waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&files);
    if (status != 0)
        throw std::runtime_error(words[0] + " has failed");

    const net::Field report =
        net::Field::parse((std::ostringstream() << std::ifstream(output).rdbuf()).str());
    return {report["ready"].number() - start, report};
}

Run launchGame(const std::string& dataDir, const std::string& goal) {
    return launch({"bench-windowed-game", "--data-dir", dataDir, "--seed", "1", goal});
}

/// The programs take turns, so whatever else the machine is doing weighs on them alike.
void launchToLoginPage(benchmark::State& state) {
    std::vector<double> bare, first, later;
    for ([[maybe_unused]] auto iteration : state) {
        const driver::TempFolder data;
        bare.push_back(launch({"bench-bare-window"}).secondsToReady);
        first.push_back(launchGame(data.path(), "login").secondsToReady);
        later.push_back(launchGame(data.path(), "login").secondsToReady);
        state.SetIterationTime(later.back());
    }
    Goals goals(state);
    for (const auto& [name, seconds] :
         {std::pair{"first launch", median(first)}, {"later launch", median(later)}})
        goals.atMost(
            "times a bare window", seconds / median(bare), 2,
            fmt::format("{} {:.0f} ms, bare window {:.0f} ms", name, seconds * 1000, median(bare) * 1000));
}
BENCHMARK(launchToLoginPage)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

/// From "play" to the first frame that shows the machine. A frame's time is its work, without the wait
/// for the next one. The buddies' room also fetches its twelve faces, and then waits 100 ms before it loads.
void openRoom(benchmark::State& state) {
    struct Times {
        std::vector<double> opening, loadingFrame, spinningFrame;
    };
    std::map<std::string, Times> rooms;
    std::vector<double> launches;
    for ([[maybe_unused]] auto iteration : state) {
        const driver::TempFolder data;
        {
            driver::Session session({.dataDir = data.path(), .seed = 1});
            run(session, script("regular.inc"));
        }
        const Run game = launchGame(data.path(), "rooms");
        launches.push_back(game.secondsToReady);
        double slowest = 0;
        for (const net::Field& room : game.report["rooms"].values()) {
            Times& times = rooms[room["name"].text()];
            times.opening.push_back(room["opening"].number());
            times.loadingFrame.push_back(room["loading frame"].number());
            times.spinningFrame.push_back(room["spinning frame"].number());
            slowest = std::max(slowest, times.opening.back());
        }
        state.SetIterationTime(slowest);
    }
    Goals goals(state);
    for (const auto& [name, times] : rooms)
        goals.atMost("of the launch", median(times.opening) / median(launches), 0.5,
                     fmt::format("{} opens in {:.0f} ms, launch {:.0f} ms", name,
                                 median(times.opening) * 1000, median(launches) * 1000));
    for (const auto& [name, times] : rooms)
        goals.atMost("spinning frames", median(times.loadingFrame) / median(times.spinningFrame), 2,
                     fmt::format("{} loads in frames of up to {:.1f} ms, spins in {:.1f} ms", name,
                                 median(times.loadingFrame) * 1000, median(times.spinningFrame) * 1000));
}
BENCHMARK(openRoom)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
