/*
 * Drags a finger over a horizontal list and checks where the list comes to rest. The list shows
 * 500 of a row 2000 long, so offsets run from 0 to 1500. The first ten units of a drag are not
 * scrolled.
 */
#include "engine/Scroller.h"

#include "Tree.h"
#include "engine/Button.h"

namespace engine {
namespace {

struct Scrolling : Tree {
    Scroller& list = root.add(make<Scroller>(Axis::Horizontal, 500, 100));
    Button& row = list.content().add(make<Button>(picture("row", 2000, 100))).onTap(note("tap"));

    /// Leaves the finger down.
    void drag(double from, double to, int steps) {
        press({from, 50});
        for (int step = 1; step <= steps; ++step) {
            // Time must pass between the moves, since the speed of a fling comes from movement
            // over time.
            frames();
            move({from + (to - from) * step / steps, 50});
        }
    }
};

TEST_F(Scrolling, ASlipStillTapsAndADragDoesNot) {
    // Nine units are still a slip, so the row gets its tap. The next drag covers 200 and scrolls
    // 190.
    drag(300, 291, 3);
    lift({291, 50});
    EXPECT_EQ(takeLog(), Log{"tap"});
    drag(300, 100, 10);
    frames(10);
    lift({100, 50});
    frames(60);
    EXPECT_EQ(list.content().x, -190) << "a finger that paused flings nothing";
    EXPECT_EQ(log, Log{});
}

TEST_F(Scrolling, AFlingCoastsAndATouchStopsItWithoutTapping) {
    drag(300, 200, 10);
    lift({200, 50});
    frames(20);
    const double reached = list.offset();
    EXPECT_GT(reached, 190);
    // The touch that stops a coasting list must not reach the row as a tap.
    tap({200, 50});
    frames(60);
    EXPECT_EQ(list.offset(), reached);
    EXPECT_EQ(log, Log{});
}

TEST_F(Scrolling, StretchesPastTheEndsAndRestsExactlyOnThem) {
    drag(100, 400, 10);
    // The finger goes 300 beyond the start, but the list follows by less than 200, because it
    // resists past its ends.
    EXPECT_THAT(list.offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    lift({400, 50});
    frames(60);
    EXPECT_EQ(list.offset(), 0);

    double furthest = 0;
    list.onScroll([&] { furthest = std::max(furthest, list.offset()); });
    drag(450, 50, 4);
    lift({50, 50});
    frames(120);
    EXPECT_GT(furthest, 1510);
    EXPECT_EQ(list.offset(), 1500);

    // With the row at 800 the end moves to 800 - 500 = 300, and the list has to come back to it by
    // itself.
    row.setWidth(800);
    frames(90);
    EXPECT_EQ(list.offset(), 300);
}

TEST_F(Scrolling, ShortContentStaysPut) {
    list.setContentLength(400);
    drag(300, 100, 5);
    lift({100, 50});
    // Two frames are too few to hide a stretch that is still springing back.
    frames(2);
    EXPECT_EQ(list.offset(), 0);
}

TEST_F(Scrolling, TheDragOutlastsTheRowThatItBeganOn) {
    // A fixed length keeps the list scrollable once the row is gone.
    list.setContentLength(2000);
    press({300, 50});
    row.dispose();
    frames();
    move({200, 50});
    EXPECT_EQ(list.offset(), 90);
}

} // namespace
} // namespace engine
