#pragma once

#include <array>

namespace engine {

inline constexpr int foldStops = 4;

/// One direction of a picture that an atlas holds without its blank margins, and with a single line in place
/// of a run of equal ones. It is drawn in three stretches: before that run, the run, and after it.
struct Fold {
    /// Of the whole picture.
    double length = 0;
    /// Where the stretches begin and end, in the picture and on the page.
    std::array<double, foldStops> stops{}, texels{};

    /// Of the picture between two of its lines.
    Fold cut(double from, double to) const;
};

struct Folding {
    Fold across, down;
};

} // namespace engine
