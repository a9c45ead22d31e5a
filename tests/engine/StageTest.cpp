/*
 * Exercises the tree of nodes and the way touches and events find their way through it. Most cases
 * change the tree in the middle of a walk, from a hook or handler that removes, disposes, adds or
 * throws, and then compare the log with the rule for that walk. What throws becomes a fault and
 * does not stop the others. Touches are sent in stage coordinates, and nodes added later lie on
 * top.
 */
#include "Tree.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/TextInput.h"
#include "engine/Window.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

using Nodes = Tree;
using Touches = Tree;

TEST_F(Nodes, BoundsFollowPivotScaleAndRotationAndSkipWhatIsNowhere) {
    auto& group = root.add(make<Group>()).at(100, 0).scaled(2);
    // Turned by a quarter, the bar covers 45 to 55 across and 30 to 70 down in the group. Doubled
    // and moved by 100, that is 190 to 210 and 60 to 140 on the stage. Hidden nodes count, but a
    // node at NaN and a group without content do not.
    auto& bar = group.add(box(40, 10)).centredAt(50, 50).rotated(std::numbers::pi / 2).hidden();
    group.add(box()).at(std::nan(""), 0);
    group.add(make<Group>()).at(900, 900).sized(5, 5);
    const Rect bounds = group.stageBounds();
    EXPECT_NEAR(bounds.x, 190, 1e-9);
    EXPECT_NEAR(bounds.y, 60, 1e-9);
    EXPECT_NEAR(bounds.width, 20, 1e-9);
    EXPECT_NEAR(bounds.height, 80, 1e-9);
    EXPECT_NEAR(bar.fromStage(bar.toStage({3, 4})).y, 4, 1e-9);

    auto& flat = root.add(box()).sized(0, 50);
    // The scale is zero here, so the new width cannot be worked out from the present one, only
    // from the natural width of 100.
    flat.setWidth(25);
    EXPECT_EQ(flat.bounds(), (Rect{0, 0, 25, 50}));
}

TEST_F(Nodes, AddedToStageRunsOnceParentsFirstWhileTheTreeChanges) {
    const auto parent = make<Probe>(), late = make<Probe>();
    auto& broken = parent->add(make<Probe>());
    auto& gone = parent->add(make<Probe>());
    parent->add(make<Probe>()).added = note("last");
    late->added = note("late");
    gone.added = note("gone");
    parent->added = [&] {
        log.push_back("parent");
        // A node added from the hook gets its own hook at once, before the walk reaches the
        // remaining children, so late comes before last.
        parent->add(late);
    };
    broken.added = [&] {
        gone.dispose();
        throwing("broken")();
    };
    root.add(parent);
    root.add(box());
    // Adding it again moves the parent to the top but does not run the hooks a second time, as it
    // never left the stage.
    root.add(parent);
    EXPECT_EQ(root.children().back(), parent);
    EXPECT_EQ(log, (Log{"parent", "late", "last"}));
    EXPECT_EQ(takeFaults(), Log{"broken"});
}

TEST_F(Nodes, AdvanceSkipsThoseThatLeaveOrArriveMeanwhile) {
    std::vector<Ref<Probe>> probes;
    for (const char* name : {"a", "b", "c", "d"}) {
        probes.push_back(make<Probe>());
        probes.back()->advancing = note(name);
        probes.back()->animate();
    }
    for (int index : {0, 1, 2})
        root.add(probes[index]);
    // In the first frame a disposes itself, takes b out and brings d in: only c is still advanced.
    // The second frame reaches c and d.
    probes[0]->advancing = [&] {
        probes[0]->dispose();
        probes[1]->remove();
        root.add(probes[3]);
        throwing("a")();
    };
    frames(2);
    EXPECT_EQ(log, (Log{"c", "c", "d"}));
    EXPECT_EQ(takeFaults(), Log{"a"});
}

TEST_F(Nodes, AnEventReachesTheAncestorsThatItSetOutFor) {
    struct Ping {};
    auto& child = root.add(make<Group>()).add(make<Group>());
    Scope ended;
    root.on<Ping>(ended, [&](auto) { log.push_back("ended"); });
    root.on<Ping>([&](auto) { log.push_back("root"); });
    // The way to the root is settled when the event is raised, so it arrives there although the
    // child has left. A handler whose scope has ended meanwhile is skipped, and one that joins has
    // to wait for the next event.
    child.on<Ping>([&](auto) {
        ended.end();
        child.on<Ping>([&](auto) { log.push_back("joined"); });
        child.remove();
        throwing("child")();
    });
    child.raise(Ping{});
    EXPECT_EQ(log, Log{"root"});
    EXPECT_EQ(takeFaults(), Log{"child"});
}

TEST_F(Nodes, WhatIsHiddenClearNowhereOrClippedAwayIsNotDrawn) {
    Runtime runtime({});
    Node& content = runtime.stage.content();
    // Each sprite has its own page, so none can share a draw call with another, and even one drawn
    // by mistake would show in the count.
    const auto sprite = [] { return make<Image>(picture("on a page of its own")); };
    content.add(make<Group>()).hidden().add(sprite());
    content.add(make<Group>()).faded(0).add(sprite());
    content.add(make<Group>()).at(0, std::nan("")).add(sprite());
    content.add(make<Clipped>(Rect{500, 500, 10, 10})).add(sprite());
    EXPECT_EQ(measureFrame(runtime).drawCalls, 0);
    // A plain sprite is the counter-check: without it a count of 0 could also mean that nothing is
    // ever drawn.
    content.add(sprite());
    EXPECT_EQ(measureFrame(runtime).drawCalls, 1);
}

TEST_F(Touches, GoToTheTopmostContentThatTakesThem) {
    // A node faded to nothing is not drawn but still takes touches, unlike the hidden one, the one
    // scaled to zero and the one at NaN.
    auto& clear = root.add(box()).faded(0);
    root.add(make<Group>()).untouchable().add(box());
    root.add(box()).hidden();
    root.add(box()).scaled(0);
    root.add(box()).at(std::nan(""), 0);
    root.add(make<Polyline>()).moveTo(0, 0).lineTo(100, 100);
    // The clip covers 60 to 80 on the stage and is not shifted by the node's own position: 65 hits
    // the box and 85 falls through to the clear one.
    auto& clipped = root.add(make<Clipped>(Rect{60, 60, 20, 20})).at(10, 10).add(box());
    EXPECT_EQ(stage.hitTest({0, 0}), &clear);
    EXPECT_EQ(stage.hitTest({85, 85}), &clear);
    EXPECT_EQ(stage.hitTest({65, 65}), &clipped);
    EXPECT_EQ(stage.hitTest({105, 105}), nullptr);
    auto& alert = stage.overlay().add(box());
    EXPECT_EQ(stage.hitTest({65, 65}), &alert);
}

TEST_F(Touches, AButtonTriggersOnlyWhenThePressEndsOnItUndisturbed) {
    auto& button = root.add(make<Button>(Texture{})).onTap(throwing("first")).onTap(note("tap"));
    button.addAt(box(), 0).at(0, 200);
    root.on<Triggered>([&](auto) { log.push_back("bubbled"); });
    const Callback disturbances[] = {
        [&] {
            lift({500, 500});
        },
        [&] {
            stage.touch({Touch::Phase::Cancelled, {5, 5}});
        },
        [&] { button.enabled = false, frames(), button.enabled = true; },
        [&] { button.hidden(), frames(), button.shown(true); },
        [&] { button.remove(), root.add(Ref<Button>(button)); },
    };
    for (const Callback& disturb : disturbances) {
        press({5, 5});
        disturb();
        lift({5, 5});
        EXPECT_EQ(takeLog(), Log{});
    }
    // The press begins on the button's child, wanders off and ends on the button after that child
    // is gone. It still triggers, since only its beginning and its end count.
    press({5, 250});
    move({500, 500});
    button.disposeChildren();
    lift({5, 5});
    EXPECT_EQ(log, (Log{"tap", "bubbled"}));
    EXPECT_EQ(takeFaults(), Log{"first"});
}

TEST_F(Touches, AnInputLosesTheFocusElsewhereAndByLeaving) {
    auto& input = stage.inputs().add(make<TextInput>(100, 40, TextStyle{}));
    tap({5, 5});
    stage.type("ab");
    stage.backspace();
    tap({500, 500});
    // Nothing has the focus now, so the letter is lost.
    stage.type("c");
    EXPECT_EQ(input.text(), "a");
    tap({5, 5});
    input.dispose();
    EXPECT_EQ(stage.focus(), nullptr);
}

} // namespace
} // namespace engine
