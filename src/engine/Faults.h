#pragma once

#include "engine/Signal.h"

#include <string>

namespace engine {

/// Where the frame loop takes what went wrong, so that the next callback still runs.
class Faults {
public:
    enum class Kind {
        Thrown,       ///< a callback threw
        MissingAsset, ///< a file, a texture or a sound can't be had
    };

    Signal<Kind, const std::string&> reported;

    void report(Kind kind, const std::string& message);
    /// Runs the step and reports what it throws. True when it ran through.
    bool attempt(const Callback& step);
};

} // namespace engine
