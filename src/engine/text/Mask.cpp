/*
 * Thickens and resizes coverage masks, returning a new mask each time. grown() copies the shape
 * into a wider frame and lets its edge pixels raise their neighbours, where the greatest value
 * wins. stretched() averages rows by the area they share and leaves the columns alone.
 */
#include "engine/text/Mask.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A pixel near an edge pixel: how far along the rows it lies, and how much more covered it becomes.
struct Neighbour {
    int offset, gain;
};

std::vector<Neighbour> neighboursWithin(double radius, int rowLength) {
    std::vector<Neighbour> neighbours;
    const int reach = static_cast<int>(std::ceil(radius));
    // The gain falls by 255 for each pixel of distance. With radius 1.25 it is 63 at distance 1
    // and -191 at distance 2, where a full pixel still gives 64. At -1 or less even a full pixel
    // would add nothing.
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x)
            if (const double gain = radius - std::hypot(x, y); gain > -1)
                neighbours.push_back({y * rowLength + x, static_cast<int>(gain * 255)});
    return neighbours;
}

} // namespace

Mask Mask::grown(double radius) const {
    // One pixel more than the reach of any neighbour, so neither the reads around an inked pixel
    // nor the writes leave the frame.
    const int margin = static_cast<int>(std::ceil(radius)) + 1;
    Mask result{left - margin, top - margin, width + 2 * margin, height + 2 * margin};
    const int row = result.width;
    result.coverage.resize(static_cast<std::size_t>(row) * result.height);
    for (int y = 0; y < height; ++y)
        std::copy_n(coverage.data() + y * width, width, &result.coverage[(y + margin) * row + margin]);
    if (radius == 0)
        return result;

    // Reading from a copy stops pixels that have just grown from growing again.
    const std::vector<std::uint8_t> before = result.coverage;
    const std::vector<Neighbour> neighbours = neighboursWithin(radius, row);
    std::uint8_t* target = result.coverage.data();
    // The test for 0 must come first: it skips the border, where the pixels above or below would
    // lie outside the data.
    for (const std::uint8_t *at = before.data(), *end = at + before.size(); at != end; ++at, ++target) {
        // Only the edge can reach a pixel that is not covered yet.
        if (*at == 0 || (at[0] & at[-1] & at[1] & at[-row] & at[row]) == 255)
            continue;
        for (const Neighbour& neighbour : neighbours)
            if (const int covered = *at + neighbour.gain; covered > target[neighbour.offset])
                target[neighbour.offset] = static_cast<std::uint8_t>(std::min(covered, 255));
    }
    return result;
}

Mask Mask::stretched(int newTop, int newHeight) const {
    Mask result{left, newTop, width, newHeight};
    const double rowsPerRow = static_cast<double>(height) / newHeight;
    for (int y = 0; y < newHeight; ++y) {
        const double from = y * rowsPerRow, to = from + rowsPerRow;
        for (int x = 0; x < width; ++x) {
            double ink = 0;
            // Each old row counts by its overlap. From 3 rows to 2, the first new row takes all of
            // row 0 and half of row 1, divided by 1.5. The check against height catches a `to`
            // that rounding pushed past the end.
            for (int row = static_cast<int>(from); row < to && row < height; ++row)
                ink += coverage[row * width + x] * (std::min(to, row + 1.0) - std::max(from, 1.0 * row));
            result.coverage.push_back(static_cast<std::uint8_t>(std::lround(ink / rowsPerRow)));
        }
    }
    return result;
}

} // namespace engine
