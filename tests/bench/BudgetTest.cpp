/*
 * Tours the game's screens and rooms and holds them to resource limits: draw calls and texture
 * bytes at each stop, and equal counts after the first and the last room visit.
 */
#include "bench/play/Tour.h"
#include "bench/play/Visits.h"

#include <gtest/gtest.h>

namespace {

TEST(Budgets, NoScreenExceedsItsDrawCallsOrTextures) {
    driver::Session session({});
    for (const bench::Stop& stop : bench::tour(session, 6)) {
        // A stop that drew nothing would pass the limit on draw calls below.
        EXPECT_GT(stop.drawCalls, 0) << stop.name;
        EXPECT_LE(stop.drawCalls, bench::drawCallBudget) << stop.name;
        EXPECT_LE(stop.textureBytes, bench::textureBudget) << stop.name;
    }
}

TEST(Budgets, NoRoomLeavesAnythingBehind) {
    driver::Session session({});
    const auto [first, last] = bench::visitRooms(session, 6);
    EXPECT_EQ(last.textureBytes, first.textureBytes);
    EXPECT_EQ(last.nodes, first.nodes);
    EXPECT_EQ(last.tweens, first.tweens);
    EXPECT_EQ(last.timers, first.timers);
}

} // namespace
