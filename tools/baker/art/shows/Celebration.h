#pragma once

#include "kit/Kit.h"

/// What the popups that follow a win have in common.
namespace baker::celebration {

inline void addShareBox(Atlas& atlas) {
    const auto box = [](Canvas& c) { well(c, c.box().inset(1), 8, 2.5); };
    atlas.add("Check_Box", 32, 32, box);
    atlas.add("Check_Box_selected", 32, 32, [&](Canvas& c) {
        box(c);
        sign(c, Sign::tick, c.centre().moved(0, -1), 23, 0x0A3008, {0xD2FF8A, 0x4CC828});
    });
}

/// Three stacks and a coin, about 100 wide, standing on `base`. `side` is 1, or -1 for its mirror image.
inline void hoard(Canvas& c, Point base, double side) {
    glow(c, base.moved(0, -34), 74, sunlight.alpha(0.4));
    chipStack(c, base.moved(-14 * side, -20), 25, 9, 0x2F8CE8);
    chipStack(c, base.moved(20 * side, -10), 25, 5, 0x36A420);
    chipStack(c, base.moved(-16 * side, 4), 25, 3);
    coin(c, base.moved(24 * side, 4), 17, 25);
    sparkle(c, base.moved(22 * side, -68), 13);
}

} // namespace baker::celebration
