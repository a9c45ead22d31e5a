/*
 * Plays the journey line by line, while a handler on the session's frames charges each measured
 * one to the latest stop.
 */
#include "bench/play/Tour.h"

#include "bench/play/Commands.h"

namespace bench {

std::vector<Stop> tour(driver::Session& session, int everyFrames) {
    std::vector<Stop> stops;
    const engine::Scope scope;
    int frames = 0;
    session.stepped.connect(scope, [&] {
        // With 3, the frames 3, 6 and 9 are measured. Zero is tested first, since it can't be a
        // divisor.
        if (everyFrames == 0 || ++frames % everyFrames != 0)
            return;
        const engine::FrameCost cost = engine::measureFrame(session.runtime());
        // Needs a stop to charge, so when measuring, the journey has to name one before any line
        // that lets a frame pass.
        Stop& stop = stops.back();
        stop.drawCalls = std::max(stop.drawCalls, cost.drawCalls);
        stop.textureBytes = std::max(stop.textureBytes, cost.textureBytes);
    });
    for (const driver::ScriptLine& line : script("tour.journey"))
        if (const auto [word, name] = driver::splitFirstWord(line.text); word == "stop")
            stops.push_back({name});
        else
            run(session, {line});
    return stops;
}

} // namespace bench
