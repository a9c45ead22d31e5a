#pragma once

#include "kit/Kit.h"

namespace baker {

/// Head and shoulders, standing on the bottom edge of `area`.
inline void silhouette(Canvas& c, Rect area, const Paint& fill) {
    c.fill(Path().move(area.at(0.1, 1)).curve(area.at(0.1, 0.5), area.at(0.9, 0.5), area.at(0.9, 1)).close(),
           fill);
    c.fill(circle(area.at(0.5, 0.36), area.w * 0.215), fill);
}

/// Fills the canvas with what stands in for a player's picture.
inline void unknownPlayer(Canvas& c) {
    c.fill(c.box(), blue);
    silhouette(c, c.box(), {0xF0F8FF, 0xB4D8FA});
}

} // namespace baker
