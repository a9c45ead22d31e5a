#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// How much of each pixel a glyph covers, row by row.
struct Mask {
    /// Of the first pixel, from the pen on the baseline.
    int left = 0, top = 0;
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;

    /// With its edge moved outwards by `radius` pixels, which may be a fraction or 0, and with a clear
    /// border of one pixel around that.
    Mask grown(double radius) const;
    /// As wide as before, and resampled to fill these rows.
    Mask stretched(int newTop, int newHeight) const;
};

} // namespace engine
