/*
 * Reads the options, shows frames until the program has finished, and turns the outcome into an
 * exit code: 0 after play, the code of a `UsageExit`, or 1 for another exception.
 */
#include "app/Program.h"
#include "device/desktop/UserDesktop.h"
#include "engine/Heap.h"
#include "net/CurlTransport.h"

#include <fmt/core.h>

namespace {

void play(const app::Options& options) {
    // Declared before the program, which keeps a reference to it and so must be destroyed first.
    device::UserDesktop desktop(options.dataDir);
    // A locked keyring asks for its password, which had better be before the window opens.
    if (!options.settings.android)
        desktop.keychain().open();
    app::Program program(options, {.desktop = desktop,
                                   .transport = std::make_unique<net::CurlTransport>(),
                                   .onFault = [](engine::Faults::Kind, const std::string& text) {
                                       fmt::print(stderr, "{}\n", text);
                                   }});
    while (!program.finished())
        program.showFrame(program.window().awaitFrame());
}

} // namespace

int main(int count, char** arguments) {
    engine::prepareHeapForPictures();
    try {
        // The first argument is the program's name, which `readOptions` doesn't expect.
        play(app::readOptions({arguments + 1, arguments + count}));
        // `UsageExit` is itself a `std::exception`, so its handler has to stand before the general
        // one.
        return 0;
    } catch (const app::UsageExit& exit) {
        return exit.report();
    } catch (const std::exception& error) {
        fmt::print(stderr, "larkmoor: {}\n", error.what());
        return 1;
    }
}
