/*
 * Reads the options, starts the server and then sleeps until SIGINT or SIGTERM. The server lives
 * on main's stack, so leaving main also takes it down.
 */
#include "localserver/Server.h"
#include "localserver/storage/Folders.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

// The try spans the whole body, so a failure to find the data folder or to start the server ends
// in one line on stderr and status 1.
int main(int argc, char** argv) try {
    localserver::Options options{.dataDir = localserver::defaultDataFolder()};
    CLI::App program("The back end of Larkmoor Vedovo, on 127.0.0.1. Runs until it is interrupted.");
    program.add_option("--port", options.port, "Port to listen on; 0 picks a free one")
        ->check(CLI::Range(0, 65535).description(""));
    program
        .add_option("--data-dir", options.dataDir,
                    "Where players are kept. Purchases are honoured for a game with the same folder")
        ->type_name("DIR")
        ->envname("LARKMOOR_DATA_DIR")
        ->capture_default_str();
    program.add_option("--seed", options.seed, "Replays the same spins")
        ->type_name("N")
        ->check([](const std::string& text) { return text.starts_with('-') ? "no seed is negative" : ""; });
    CLI11_PARSE(program, argc, argv);

    // Blocked before any thread starts, so that only this one receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const localserver::Server server(options);
    // Flushed at once, so that a program reading this through a pipe learns the address while the
    // server runs.
    std::cout << "listening on " << server.url() << '\n' << std::flush;
    int received = 0;
    // sigwait gives 0 once a signal has arrived, which makes an interruption a normal exit.
    return sigwait(&stopSignals, &received);
} catch (const std::exception& error) {
    std::cerr << "larkmoor-server: " << error.what() << '\n';
    return 1;
}
