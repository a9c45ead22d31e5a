/*
 * Maps places along one direction of a picture to texels on the page, in straight lines between a
 * fold's stops.
 */
#include "engine/Folding.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

double texelAt(const Fold& fold, double place) {
    const auto& [length, stops, texels] = fold;
    if (place <= stops.front())
        return texels.front();
    for (std::size_t i = 1; i < stops.size(); ++i)
        if (place <= stops[i])
            return std::lerp(texels[i - 1], texels[i], (place - stops[i - 1]) / (stops[i] - stops[i - 1]));
    return texels.back();
}

} // namespace

Fold Fold::cut(double from, double to) const {
    Fold part{to - from};
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // Stops outside the cut move to its edge and leave empty stretches: 10, 20, 80, 90 cut
        // from 15 to 50 become 0, 5, 35, 35.
        const double place = std::clamp(stops[i], from, to);
        part.stops[i] = place - from;
        part.texels[i] = texelAt(*this, place);
    }
    return part;
}

} // namespace engine
