// The real game against its real server, without a window.

#include "bench/Goals.h"
#include "bench/Stopwatch.h"
#include "bench/play/Commands.h"
#include "bench/play/Rooms.h"
#include "bench/play/Tour.h"
#include "bench/play/Visits.h"
#include "driver/Sight.h"

#include <numeric>

namespace bench {
namespace {

// Returns once the spin button is in sight, so the caller can go straight on to tapping it. at(0)
// throws when the player's level opens no room.
void enterFirstRoom(driver::Session& session) {
    run(session, script("regular.inc"));
    enter(session.app(), openRooms(session.app()).at(0));
    run(session, "until Spin_01_UI");
}

/// Every frame that shows the mega win, from the one that builds it.
void megaWinFrame(benchmark::State& state) {
    driver::Session session({});
    enterFirstRoom(session);
    engine::Runtime& runtime = session.runtime();
    std::vector<double> frames;
    for ([[maybe_unused]] auto iteration : state) {
        run(session, "server spin mega");
        run(session, "tap Spin_01_UI");
        std::vector<double> shown;
        // The limit is in game time, on the runtime's clock, so a slow computer gets as many
        // frames for the win to appear as a fast one.
        for (const double limit = runtime.clock.now() + driver::Session::waitLimit;
             runtime.clock.now() < limit;) {
            // Each frame is timed before it is known whether it shows the win. That way the costly
            // one that builds it is caught too, and the others are thrown away afterwards.
            const double seconds = secondsOf([&] {
                session.step();
                engine::measureFrame(runtime);
            });
            // Frames before the win are passed over and the first one after it ends the round, so
            // the times kept are one unbroken stretch.
            if (!driver::find(runtime.stage, "MegaWin").empty())
                shown.push_back(seconds);
            else if (!shown.empty())
                break;
        }
        // The mean over the win's frames, so the benchmark reports the time of a frame and not of
        // a whole spin.
        state.SetIterationTime(std::reduce(shown.begin(), shown.end()) / static_cast<double>(shown.size()));
        frames.insert(frames.end(), shown.begin(), shown.end());
    }
    // Sorting lets an index stand for a share: of 400 frames, at(396) leaves three that were
    // slower. It also puts the slowest at the back.
    std::ranges::sort(frames);
    Goals(state)
        .atMost("ms", frames.at(frames.size() * 99 / 100) * 1000, 1, "99 frames of 100")
        .atMost("ms", frames.back() * 1000, 1, "the slowest frame");
}
BENCHMARK(megaWinFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void everyScreen(benchmark::State& state) {
    driver::Session session({});
    std::vector<Stop> stops;
    for ([[maybe_unused]] auto iteration : state)
        stops = tour(session, 1);
    // The stop with the most draw calls need not be the one with the most textures, so each goal
    // names its own.
    const Stop busiest = std::ranges::max(stops, {}, &Stop::drawCalls);
    const Stop largest = std::ranges::max(stops, {}, &Stop::textureBytes);
    Goals(state)
        .atMost("draw calls", busiest.drawCalls, drawCallBudget, busiest.name)
        .atMost("MiB of textures", static_cast<double>(largest.textureBytes) / mebibyte,
                textureBudget / mebibyte, largest.name);
}
BENCHMARK(everyScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

void roomVisits(benchmark::State& state) {
    driver::Session session({});
    Visits visits;
    for ([[maybe_unused]] auto iteration : state)
        visits = visitRooms(session, static_cast<int>(state.range()));
    // What the lobby held before the visits is the limit for what it holds after them. A single
    // node or timer left behind by each visit would have added up to 200 by then.
    const auto& [first, last] = visits;
    Goals(state)
        .atMost("bytes of textures", static_cast<double>(last.textureBytes),
                static_cast<double>(first.textureBytes))
        .atMost("nodes", last.nodes, first.nodes)
        .atMost("tweens", last.tweens, first.tweens)
        .atMost("timers", last.timers, first.timers);
}
BENCHMARK(roomVisits)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Seconds of game time to a real one.
double speedOf(driver::Session& session, const std::function<void()>& play) {
    const engine::Scope scope;
    int frames = 0;
    session.stepped.connect(scope, [&] { ++frames; });
    const double seconds = secondsOf(play);
    // With frames of 1/60 s, 6000 of them played in half a second would be 100 s of game, or 200
    // times real time.
    return frames * driver::Session::frameSeconds / seconds;
}

/// The driver's search for what to tap counts as the game's time.
void playWithoutDrawing(benchmark::State& state) {
    // tour() wants a new session, and the machine's has already entered a room, so each
    // measurement gets its own.
    driver::Session machine({}), tourist({});
    enterFirstRoom(machine);
    const auto spin = [&] {
        // Twenty rounds of five outcomes make the 100 spins. Each tap waits until the button is in
        // reach, so the rest of one spin is played out in the wait for the next.
        for (int round = 0; round < 20; ++round)
            for (const std::string outcome : {"loss", "small", "loss", "five-times", "mega"}) {
                run(machine, "server spin " + outcome);
                run(machine, "tap Spin_01_UI");
            }
    };
    for ([[maybe_unused]] auto iteration : state)
        Goals(state)
            .atLeast("times real time", speedOf(machine, spin), 100, "100 spins")
            .atLeast("times real time", speedOf(tourist, [&] { tour(tourist, 0); }), 100, "every screen");
}
BENCHMARK(playWithoutDrawing)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
