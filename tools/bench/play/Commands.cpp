/*
 * Feeds script files and single commands to the driver's interpreter. Both forms of run() end in
 * the one that takes lines, which adds the place, the text and the situation to a failure.
 */
#include "bench/play/Commands.h"

#include "driver/Interpreter.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace bench {

std::vector<driver::ScriptLine> script(const std::string& name) {
    return driver::readScript(SCRIPTS_FOLDER "/" + name);
}

void run(driver::Session& session, const std::vector<driver::ScriptLine>& lines) {
    // One interpreter serves all the lines, so a $value set by one is there for the next. Another
    // call of run() starts with a new interpreter.
    driver::Interpreter interpreter(session);
    for (const auto& [place, text] : lines)
        try {
            interpreter.run(text);
        } catch (const std::exception& error) {
            throw std::runtime_error(
                fmt::format("{}: {}\n  {}\n{}", place, text, error.what(), interpreter.situation()));
        }
}

void run(driver::Session& session, const std::string& command) {
    run(session, std::vector<driver::ScriptLine>{{"command", command}});
}

} // namespace bench
