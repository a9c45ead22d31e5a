/*
 * Draws two props, a palm and a treasure chest, out of overlapping simple shapes placed relative
 * to the points passed in. Paint order gives them depth, since later shapes cover earlier ones.
 */
#pragma once

#include "kit/Kit.h"

/// What the treasure island's room and its digging game have in common.
namespace baker::machine {

inline void palm(Canvas& c, Point foot, Point crown) {
    // Height grows with t but the sideways shift with t * t, so the trunk leans more towards the
    // top: halfway up it has moved only a quarter of the way across. The rings narrow from 27 to
    // 16.
    for (double t = 0; t <= 1; t += 0.04) {
        const Point ring{lerp(foot.x, crown.x, t * t), lerp(foot.y, crown.y, t)};
        c.fill(rounded(around(ring, 27 - 11 * t, 20), 6), wood.across());
        c.stroke(rounded(around(ring, 27 - 11 * t, 20), 6), Color(0x4A2408, 0.5), 1);
    }
    for (double degrees : {-112, -66, -152, -26, 168, 14, 132, 52}) {
        // The tip hangs 22 below the end of its ray, so the frond droops. Its outline goes out
        // over a high bend and returns over a lower one, which gives the leaf its width.
        const Point tip = crown.polar(92, degrees).moved(0, 22), bend = crown.polar(52, degrees);
        const Path frond = Path().move(crown).curve(bend.moved(0, -42), tip).curve(bend.moved(0, 6), crown);
        c.fill(frond, green);
        c.stroke(frond, 0x145A14, 1.2);
        c.stroke(Path().move(crown).curve(bend.moved(0, -18), tip), Color(0x145A14, 0.6), 1);
    }
    for (double x : {-9, 9, 0})
        disc(c, crown.moved(x, 14 - std::abs(x) * 0.8), 8, {.fill = wood, .rim = 0, .gloss = 0.4});
}

/// Open and full of gold, 82 wide.
inline void treasureChest(Canvas& c, Point centre) {
    glow(c, centre.moved(0, -22), 62, sunlight);
    plate(c, around(centre.moved(0, -36), 76, 40), {.fill = {0x623614, 0x2C1404}, .radius = 14, .gloss = 0});
    Chance chance(2);
    // The heap widens as it comes down: the area for the coins grows from 24 to 64 wide while its
    // centre drops from -24 to -14. The chest's front, drawn next, covers what falls below its top
    // edge.
    for (int i = 0; i < 26; ++i)
        coin(c, chance.within(around(centre.moved(0, -24 + i * 0.4), 24 + i * 1.6, 12)), 7);
    plate(c, around(centre.moved(0, 8), 82, 44), {.fill = wood, .radius = 5, .rim = 4, .gloss = 0.3});
    for (double x : {-23, 23})
        c.fill(around(centre.moved(x, 8), 7, 42), gold);
    disc(c, centre, 8, {.fill = cocoa});
    sparkle(c, centre.moved(20, -34), 11);
}

} // namespace baker::machine
