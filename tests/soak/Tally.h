#pragma once

#include <map>
#include <set>
#include <string>

namespace soak {

/// What a run has reached and checked.
struct Tally {
    double seconds = 0;
    /// Whole answers by action, mishaps by kind, and moves and checks by kind.
    std::map<std::string, int> answers, mishaps, events;
    /// The classes of the views that were on show.
    std::set<std::string> views;

    std::string report() const;
};

} // namespace soak
