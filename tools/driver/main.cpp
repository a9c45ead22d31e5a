/*
 * Runs the game by commands from a script or from standard input and answers each with one line of
 * JSON on standard output. Both ways build a session and an interpreter on it; a script stops at
 * its first failure, while standard input is read to its end.
 */
#include "driver/Interpreter.h"
#include "driver/Script.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <iostream>

namespace {

/// Prints the command's line of JSON, and gives its error or nothing.
std::optional<std::string> answer(driver::Interpreter& interpreter, std::string_view command) {
    net::Json line{{"ok", true}};
    std::optional<std::string> failure;
    try {
        // The result is merged over the "ok", so a command's own fields stand beside it in one
        // object.
        line.update(interpreter.run(command));
    } catch (const std::exception& error) {
        failure = error.what();
        line = {{"ok", false}, {"error", *failure}};
    }
    // Bytes that are not valid UTF-8 are replaced, where dump would otherwise throw outside the
    // try block. The flush lets a program on the other end read each answer before it sends the
    // next command.
    std::cout << line.dump(-1, ' ', false, net::Json::error_handler_t::replace) << std::endl;
    return failure;
}

int runScript(app::Options options, const std::string& path) {
    std::vector<driver::ScriptLine> lines = driver::readScript(path);
    if (lines.empty())
        throw std::runtime_error(path + " holds no command");
    // Settings are taken from the first line alone, and before the session exists, because it
    // starts the game with them.
    if (const auto [word, rest] = driver::splitFirstWord(lines.front().text); word == "settings") {
        options = app::amendOptions(options, driver::splitWords(rest));
        lines.erase(lines.begin());
    }

    driver::Session session(options);
    driver::Interpreter interpreter(session);
    for (const driver::ScriptLine& line : lines)
        if (const auto failure = answer(interpreter, line.text)) {
            fmt::print(stderr, "{}: {}\n  {}\n{}", line.place, line.text, *failure, interpreter.situation());
            return 1;
        }
    // The last command may have been one after which no frame ran.
    const std::string faults = session.takeFaults();
    if (!faults.empty())
        fmt::print(stderr, "{}: the game reported: {}", path, faults);
    return faults.empty() ? 0 : 1;
}

int runInput(const app::Options& options) {
    driver::Session session(options);
    driver::Interpreter interpreter(session);
    // A failed command is reported in its answer and the loop goes on, so the exit code stays 0.
    for (std::string line; std::getline(std::cin, line);)
        if (const std::string_view command = driver::commandOf(line); !command.empty())
            answer(interpreter, command);
    return 0;
}

} // namespace

int main(int count, char** arguments) {
    try {
        std::string script;
        const app::Options options = app::readOptions(
            {arguments + 1, arguments + count},
            {.name = "larkmoor-drive",
             .description = "Runs the game without a window, by the commands of SCRIPT or of "
                            "standard input. tools/driver/README.md lists them.",
             .argumentName = "SCRIPT",
             .argument = script});
        return script.empty() ? runInput(options) : runScript(options, script);
    } catch (const app::UsageExit& exit) {
        return exit.report();
    } catch (const std::exception& error) {
        fmt::print(stderr, "larkmoor-drive: {}\n", error.what());
        return 1;
    }
}
