/*
 * Turns a run's counts into five labelled lines; the sorted containers fix the order of the
 * entries, so equal tallies give equal text, which the replay test relies on.
 */
#include "soak/Tally.h"

#include <fmt/format.h>

#include <vector>

namespace soak {

namespace {

std::string listed(const std::map<std::string, int>& counts) {
    std::vector<std::string> entries;
    for (const auto& [name, count] : counts)
        entries.push_back(fmt::format("{} {}", name, count));
    return fmt::to_string(fmt::join(entries, ", "));
}

} // namespace

std::string Tally::report() const {
    return fmt::format("minutes: {:.1f}\nevents: {}\nanswers: {}\nmishaps: {}\nviews: {}\n", seconds / 60,
                       listed(events), listed(answers), listed(mishaps), fmt::join(views, ", "));
}

} // namespace soak
