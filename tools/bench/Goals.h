/*
 * Compares measured figures with goals and gathers one line of text for each. The calls chain, and
 * the destructor hands all lines over at once.
 */
#pragma once

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace bench {

/// Writes figures beside their goals into a benchmark's label, a line each. A missed goal fails nothing.
class Goals {
public:
    explicit Goals(benchmark::State& state) : state_(state) {}
    // The label is set only here, so the object must end before the benchmark's state does.
    ~Goals() { state_.SetLabel(lines_); }

    Goals& atMost(std::string_view unit, double figure, double goal, std::string_view note = {}) {
        return add(figure <= goal, fmt::format("{} {} (goal: at most {})", shown(figure), unit, shown(goal)),
                   note);
    }
    Goals& atLeast(std::string_view unit, double figure, double goal, std::string_view note = {}) {
        return add(figure >= goal, fmt::format("{} {} (goal: at least {})", shown(figure), unit, shown(goal)),
                   note);
    }

private:
    static std::string shown(double figure) {
        // Three significant digits below 100, whole numbers from there: 3.14159 becomes 3.14 and
        // 1234.6 becomes 1235.
        return figure < 100 ? fmt::format("{:.3g}", figure) : fmt::format("{:.0f}", figure);
    }

    Goals& add(bool met, const std::string& text, std::string_view note) {
        lines_ +=
            fmt::format("\n    {:6}  {}{}{}", met ? "met" : "MISSED", text, note.empty() ? "" : ": ", note);
        return *this;
    }

    benchmark::State& state_;
    std::string lines_;
};

} // namespace bench
