#pragma once

#include "game/core/Settings.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace app {

struct Options {
    /// Without a host the local server stands in, and without a Graph host the game's host does.
    game::Settings settings;
    /// Empty only for a tool that was given none.
    std::string dataDir;
    std::optional<std::uint64_t> seed;
    bool fullscreen = false;
};

/// The program has nothing to do but print the text and end: after `--help`, or for a bad value.
struct UsageExit : std::runtime_error {
    UsageExit(int code, const std::string& text) : std::runtime_error(text), code(code) {}

    /// Prints the text where it belongs, and gives the exit code.
    int report() const;

    int code;
};

/// A program that takes the game's settings, and one argument of its own in place of the link.
struct Tool {
    std::string name;
    std::string description;
    std::string argumentName;
    std::string& argument;
};

/// A flag holds over its environment variable (`--data-dir` is LARKMOOR_DATA_DIR), and that over the
/// configuration file. The arguments come without the program's name. Throws `UsageExit`.
Options readOptions(const std::vector<std::string>& arguments);
/// The same, but it reads no configuration file unless one is named.
Options readOptions(const std::vector<std::string>& arguments, const Tool& tool);
/// Changes what the arguments name, and nothing else.
Options amendOptions(Options options, const std::vector<std::string>& arguments);

} // namespace app
