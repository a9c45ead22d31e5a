#pragma once

#include "kit/Kit.h"

/// The heaps and tags that sell chips.
namespace baker::riches {

/// Stacks of chips with a few loose ones, about 6.6 radii wide, standing on `base`. `wealth` runs from 1
/// to 3.
inline void chipHeap(Canvas& c, Point base, double radius, int wealth = 3) {
    const double r = radius;
    if (wealth >= 3) {
        chipStack(c, base.moved(-2.3 * r, -0.45 * r), r, 5, 0x8232D2);
        chipStack(c, base.moved(2.3 * r, -0.45 * r), r, 6, 0xF2A20C);
    }
    if (wealth >= 2)
        chipStack(c, base.moved(0, -0.8 * r), r, 4 + 2 * wealth, 0xDE2630);
    chipStack(c, base.moved(-1.1 * r, -0.1 * r), r, 3 + wealth, 0x2F7CE8);
    chipStack(c, base.moved(1.1 * r, -0.1 * r), r, 2 + wealth, 0x2E9E2A);
    chip(c, base.moved(0, -0.15 * r), 0.85 * r);
}

/// A red starburst for a discount.
inline void burst(Canvas& c, Point centre, double radius) {
    badge(c, starShape(centre, radius, 16, 0.85),
          {.fill = red, .rim = radius * 0.05, .gloss = 0.6, .shadow = 3});
}

} // namespace baker::riches
