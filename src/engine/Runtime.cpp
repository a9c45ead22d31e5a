/*
 * Builds the services of the engine, steps them in a fixed order once a frame, and empties the
 * stage before any of them goes.
 */
#include "engine/Runtime.h"

#include <filesystem>

namespace engine {

// Members are built in the order of their declaration: faults comes before those that take it, and
// audio before the loader, which asks whether it is audible.
Runtime::Runtime(const Options& options)
    : random(options.seed),
      clock(faults),
      audio(faults, options.sound),
      loader(options.assetFolder, faults, audio.audible()),
      fonts(options.assetFolder + "/Fonts", faults),
      stage(faults) {}

Runtime::~Runtime() {
    // Nodes may use any of the services while they are disposed.
    stage.clear();
    stage.endFrame();
}

void Runtime::advance(double seconds) {
    loader.deliver();
    clock.advance(seconds);
    audio.advance(seconds);
    stage.advance(seconds);
    // Comes last, so nodes that left the stage in any step above stay alive until all steps are
    // done.
    stage.endFrame();
}

std::string sharedFolder(std::string_view name) {
    // Linux only; throws if the link cannot be read. A program at /opt/game/bin/run is led to
    // /opt/game/share.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    return program.parent_path().parent_path() / "share" / "larkmoor" / name;
}

} // namespace engine
