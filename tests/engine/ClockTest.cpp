/*
 * Steps the clock by hand and reads from the log which callbacks ran and in what order. The cases
 * fix the exact frame on which a timer fires, the order among timers due together, and how chains
 * whose callbacks make the next link keep time.
 */
#include "Tree.h"

#include <cmath>

namespace engine {
namespace {

using Timers = Tree;

TEST_F(Timers, FireOnTheVeryFrameThatTheyAreDue) {
    // The long run first lets rounding errors pile up in the clock's sum of 1/60 steps, before
    // timers are made against it.
    frames(100'003);
    int frame = 0, fired = 0;
    for (int due = 1; due <= 300; ++due)
        clock.after(scope, due / 60.0, [&, due] { fired += frame == due; });
    for (frame = 1; frame <= 300; ++frame)
        frames();
    EXPECT_EQ(fired, 300);
}

TEST_F(Timers, RunByDueTimeThenByMakingAndNeverInTheStepThatMadeThem) {
    // In floating point 0.1 + 0.2 is slightly more than 0.3, yet c must precede d: so small a gap
    // counts as the same moment, and the earlier made runs first.
    clock.after(scope, 0.1 + 0.2, note("c"));
    clock.after(scope, 0.3, note("d"));
    clock.every(scope, 0.2, note("beat"));
    Timer victim;
    clock.after(scope, std::nan(""), [&] {
        victim.cancel();
        clock.after(scope, 0, note("next step"));
        throwing("a")();
    });
    victim = clock.after(scope, 0, note("victim"));
    clock.after(scope, INFINITY, note("never"));
    clock.advance(0.4);
    EXPECT_EQ(takeLog(), (Log{"beat", "c", "d", "beat"}));
    EXPECT_EQ(takeFaults(), Log{"a"});
    frames();
    EXPECT_EQ(log, Log{"next step"});
}

TEST_F(Timers, AChainDoesNotDrift) {
    int links = 0;
    // 0.025 seconds are one and a half frames. Ten seconds hold 400 links only if each starts when
    // the last was due; rounded up to whole frames they would be 300.
    Callback link = [&] {
        if (++links % 2)
            clock.after(scope, 0.025, link);
        else
            clock.tween(scope, 0.025).onEnd(link);
    };
    clock.after(scope, 0.025, link);
    frames(600);
    EXPECT_EQ(links, 400);
}

TEST_F(Timers, AChainOfNoLengthRunsUpNoDebt) {
    int links = 0;
    Callback link = [&] {
        // The 119 empty waits take a frame each, so the last wait of one second ends near frame
        // 179. Counted from the start instead, it would end near frame 60.
        ++links < 120 ? clock.after(scope, 0, link) : clock.after(scope, 1, note("waited"));
    };
    link();
    frames(170);
    EXPECT_EQ(log, Log{});
    frames(10);
    EXPECT_EQ(log, Log{"waited"});
}

TEST_F(Timers, WhatRepeatsWithoutLengthRunsOnceAFrame) {
    clock.every(scope, 0, note("timer"));
    clock.tween(scope, 0).repeat(Tween::endless).onRepeat(note("tween"));
    clock.eachFrame(scope, [&](double seconds) { log.push_back(std::to_string(std::lround(1 / seconds))); });
    frames(2);
    EXPECT_THAT(log, testing::UnorderedElementsAre("timer", "tween", "60", "timer", "tween", "60"));
}

TEST_F(Timers, PollTestsAtOnceAndThenAtItsInterval) {
    EXPECT_FALSE(clock
                     .poll(
                         scope, 1, [] { return true; }, note("at once"))
                     .running());
    // The tests fall at 0, 0.5 and 1 second, so a condition that holds from 0.6 is noticed only on
    // frame 60.
    clock.poll(
        scope, 0.5, [&] { return clock.now() > 0.6; }, note("later"));
    frames(59);
    EXPECT_EQ(takeLog(), Log{"at once"});
    frames(120);
    EXPECT_EQ(log, Log{"later"});
}

} // namespace
} // namespace engine
