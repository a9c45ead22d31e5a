/*
 * Runs callbacks so that an exception becomes a report and the caller goes on; a listener that
 * throws in turn ends on stderr.
 */
#include "engine/Faults.h"

#include <cstdio>
#include <exception>

namespace engine {

void Faults::report(Kind kind, const std::string& message) {
    try {
        reported.emit(kind, message);
    } catch (...) {
        // Reporting that in turn would never end.
        std::fprintf(stderr, "A fault could not be logged: %s\n", message.c_str());
    }
}

bool Faults::attempt(const Callback& step) {
    try {
        // An empty step counts as one that ran through.
        if (step)
            step();
        return true;
    } catch (const std::exception& error) {
        report(Kind::Thrown, error.what());
    } catch (...) {
        report(Kind::Thrown, "unknown exception");
    }
    return false;
}

} // namespace engine
