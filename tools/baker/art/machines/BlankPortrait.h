#pragma once

#include "kit/Kit.h"

namespace baker::machine {

/// Head and shoulders, filling a square canvas where a friend's picture is missing.
inline void blankPortrait(Canvas& c) {
    const double middle = c.centre().x;
    c.fill(c.box(), {0xEEF2FF, 0xC4CCF0});
    c.fill(circle({middle, 46}, 23).add(ellipse(around({middle, 114}, 84, 80))), {0x9CA4DC, 0x6C70B8});
}

} // namespace baker::machine
