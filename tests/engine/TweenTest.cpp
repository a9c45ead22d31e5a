/*
 * Moves a box with tweens and checks values at moments where they can be worked out by hand,
 * mostly with linear easing. The later cases let tweens compete for a property, carry time over
 * from one leg to the next, or change themselves from their own callbacks.
 */
#include "Tree.h"

namespace engine {
namespace {

struct Tweens : Tree {
    RoundedShape& node = root.add(box());

    Tween linear(double seconds) { return clock.tween(scope, node, seconds).ease(Ease::Linear); }
};

TEST(Eases, HaveTheirShapesAndNoJumps) {
    EXPECT_DOUBLE_EQ(eased(Ease::QuadOut, 0.5), 0.75);
    EXPECT_NEAR(eased(Ease::BackOut, 0.58), 1.1, 0.001);
    EXPECT_NEAR(eased(Ease::BounceOut, 1.5 / 2.75), 0.75, 1e-9);
    // The loop reaches the eases up to BounceInOut, so one declared after it would go untested.
    for (int kind = 0; kind <= static_cast<int>(Ease::BounceInOut); ++kind)
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(eased(Ease{kind}, step / 1000.0), eased(Ease{kind}, (step + 1) / 1000.0), 0.01)
                << kind;
}

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndLandExactly) {
    linear(1)
        .delay(1)
        .from({.alpha = 0})
        .to({.x = 0.3, .width = 300})
        .by({.rotation = 360})
        .onEnd(note("end"));
    // from() acts at once, even during the delay, whereas the other starts are read when the delay
    // is over: the move to 100.3 below still counts.
    EXPECT_EQ(node.alpha, 0);
    node.at(100.3, 0).rotated(10);
    frames(90);
    EXPECT_DOUBLE_EQ(node.x, 50.3);
    EXPECT_DOUBLE_EQ(node.scaleX, 2);
    EXPECT_DOUBLE_EQ(node.alpha, 0.5);
    frames(30);
    // Exact equality is meant: adding the difference to the start could miss 0.3 by a rounding
    // error.
    EXPECT_EQ(node.x, 0.3);
    EXPECT_EQ(node.rotation, 370);
    EXPECT_EQ(log, Log{"end"});
}

TEST_F(Tweens, CarryLeftOverTimeIntoTheNextLeg) {
    Tween tween = linear(1)
                      .to({.x = 100})
                      .repeat(Tween::endless)
                      .backAndForth()
                      .onRepeat(note("turn"))
                      .onEnd(note("end"));
    // Three legs are complete and the fourth, on its way back, is a quarter done: 100 - 25 = 75.
    clock.advance(3.25);
    EXPECT_DOUBLE_EQ(node.x, 75);
    tween.repeat(0);
    clock.advance(5);
    EXPECT_EQ(node.x, 0);
    EXPECT_EQ(log, (Log{"turn", "turn", "turn", "end"}));
}

TEST_F(Tweens, ANewerOneTakesOnlyItsOwnProperties) {
    linear(1).to({.x = 100, .y = 100}).onEnd(note("kept y"));
    linear(1).to({.scaleX = 9}).onEnd(note("replaced"));
    linear(1).delay(2).to({.x = 7}).onEnd(note("waiting"));
    frames(30);
    // Width and horizontal scale are one property, so the second tween loses all it had and never
    // ends. The first keeps y, and the delayed one claims x only when it starts.
    linear(0.25).to({.x = 0, .width = 50});
    frames(30);
    EXPECT_EQ(node.bounds(), (Rect{0, 100, 50, 100}));
    frames(120);
    EXPECT_EQ(log, (Log{"kept y", "waiting"}));
}

TEST_F(Tweens, OneThatArrivesAsTheNextStartsStillEnds) {
    // This one starts on the very frame on which the other arrives, and must not take x from it
    // before its end is reported.
    linear(1).delay(1).to({.x = 0});
    linear(1).to({.x = 100}).onEnd(note("arrived"));
    frames(60);
    EXPECT_EQ(log, Log{"arrived"});
}

TEST_F(Tweens, FollowAPathAtAnEvenSpeed) {
    // The path is 40 long and takes four seconds, so each second covers 10. The doubled point
    // makes a piece without length, which must not upset the division.
    linear(4).along({{0, 0}, {30, 0}, {30, 0}, {30, 10}});
    for (const Point expected : {Point{10, 0}, {20, 0}, {30, 0}, {30, 10}}) {
        clock.advance(1);
        EXPECT_EQ((Point{node.x, node.y}), expected);
    }
}

TEST_F(Tweens, CallbacksMayReplaceCancelAndThrow) {
    Tween tween = linear(1).to({.x = 60}).onEnd(note("cancelled"));
    // The first update replaces its own callback and then still uses the captured string. The
    // second cancels the tween after two of 60 frames, which leaves x at 2.
    tween.onUpdate([&, entry = std::string(40, 'x')] {
        tween.onUpdate([&] { clock.cancelTweens(node); });
        log.push_back(entry);
    });
    double last = 0;
    // Without length the tween still delivers its final number, and a throwing update does not
    // keep it from ending.
    clock.tween(scope, 0)
        .number(0, 7, [&](double value) { last = value; })
        .onUpdate(throwing("update"))
        .onEnd(note("end"));
    frames(60);
    EXPECT_DOUBLE_EQ(node.x, 2);
    EXPECT_EQ(last, 7);
    EXPECT_EQ(log, (Log{"end", std::string(40, 'x')}));
    EXPECT_EQ(takeFaults(), Log{"update"});
}

} // namespace
} // namespace engine
