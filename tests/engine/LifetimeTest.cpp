/*
 * Checks who keeps whom alive, and that nothing runs for an owner that has ended. Work is tied to
 * a scope, either a free one or that of a node, and ends with it; the tests end that owner in
 * awkward places, such as inside its own callback, and then look at the log and at weak pointers.
 * A weak pointer that has expired proves that no forgotten handler still holds the node.
 */
#include "Tree.h"
#include "engine/Button.h"

namespace engine {
namespace {

using Lifetimes = Tree;
struct Ping {};

// The clean-ups run from the bottom up: one ends the scope again and adds another, one throws, one
// destroys the scope itself. The rest must still run, and the exception leaves end() only
// afterwards.
TEST_F(Lifetimes, CleanUpsRunLatestFirstWhateverTheyDo) {
    auto owner = std::make_unique<Scope>();
    const auto guarded = owner->guard(note("guarded"));
    owner->onEnd(note("first"));
    owner->onEnd([&] { owner.reset(); });
    owner->onEnd(throwing("broken"));
    owner->onEnd([&] {
        owner->end();
        owner->onEnd(note("late"));
    });
    EXPECT_THROW(owner->end(), std::runtime_error);
    // The guarded callback outlives its scope and may still be called, but then does nothing, so
    // the log has no entry from it.
    Callback{guarded}();
    EXPECT_EQ(log, (Log{"late", "first"}));
}

TEST_F(Lifetimes, RenewalEndsOnlyWhatCameBefore) {
    Scope login;
    clock.after(login, 0, note("old"));
    login.renew();
    clock.after(login, 0, note("new"));
    frames();
    EXPECT_EQ(log, Log{"new"});
}

TEST_F(Lifetimes, AHandlerDisposesItsOwnScreenWhichLastsUntilTheFrameEnds) {
    auto& screen = root.add(make<Group>());
    const std::weak_ptr watched = screen.weak_from_this();
    screen.add(make<Button>(picture("close")))
        .onTap([&] {
            // The second dispose must be harmless, and a child offered to the disposed screen must
            // still give back a node on which at() can be called. The button's second handler no
            // longer runs.
            screen.dispose();
            screen.dispose();
            screen.add(box()).at(1, 2);
            log.push_back(screen.disposed() ? "closed" : "open");
        })
        .onTap(note("second handler"));
    tap({5, 5});
    EXPECT_EQ(log, Log{"closed"});
    EXPECT_FALSE(watched.expired());
    frames();
    EXPECT_TRUE(watched.expired());
}

TEST_F(Lifetimes, TimersAndTweensEndWithTheirScreenAndFreeWhatTheyHold) {
    std::weak_ptr<Node> watched;
    {
        const Ref<Button> button = root.add(make<Button>(picture("a")));
        watched = button;
        // The lambda holds the button and is stored in the button's own handlers, a cycle of
        // references that would never be freed unless disposal drops the handlers. Its open
        // parameter list fits every kind of callback used here.
        const auto holding = [this, button](auto&&...) { log.push_back("ran"); };
        button->onTap(holding).on<Ping>(holding);
        clock.after(button->scope(), 100, holding);
        clock.eachFrame(button->scope(), holding);
        // This tween belongs to the test's scope, which goes on; it must end because its target is
        // disposed.
        clock.tween(scope, *button, 0.01).to({.x = 5}).onEnd(holding);
        button->dispose();
        // Whatever is attached after disposal must be dropped at once, or it would close the cycle
        // again.
        button->onTap(holding).on<Ping>(holding);
        clock.after(button->scope(), 0, holding);
    }
    EXPECT_EQ(clock.timerCount() + clock.tweenCount(), 0);
    frames();
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(log, Log{});
}

TEST_F(Lifetimes, ANodeOffTheStageSurvivesTheCallbackThatDisposesIt) {
    // The parent is on no stage, so no frame end keeps the disposed node for a while. Each way of
    // calling must itself hold the node until the callback returns, and let go directly after.
    const auto parent = make<Group>();
    Signal<> signal;
    const std::function<void(Node&, Callback)> ways[] = {
        [&](Node& node, Callback call) { clock.after(node.scope(), 0, call), frames(); },
        [&](Node& node, Callback call) { clock.tween(scope, node, 0).onEnd(call), frames(); },
        [&](Node& node, Callback call) { signal.connect(node.scope(), call), signal.emit(); },
        [&](Node& node, Callback call) { node.scope().guard(call)(); },
        [&](Node& node, Callback call) { node.on<Ping>([call](auto) { call(); }), node.raise(Ping{}); },
    };
    for (const auto& way : ways) {
        Node& node = parent->add(make<Group>());
        const std::weak_ptr watched = node.weak_from_this();
        way(node, [&] {
            node.dispose();
            EXPECT_FALSE(watched.expired());
        });
        EXPECT_TRUE(watched.expired());
    }
}

TEST_F(Lifetimes, ADisposedNodeTakesNothingAndIsTakenByNone) {
    const auto dead = make<Group>();
    dead->dispose();
    // Renewing the scope of a disposed node must not bring it back to life.
    dead->scope().renew();
    EXPECT_FALSE(dead->scope().alive());
    const Node& refused = dead->add(box());
    EXPECT_EQ(refused.parent(), nullptr);
    EXPECT_EQ(root.add(dead).stage(), nullptr);
    // The last case would hang the root below its own child and so make a ring in the tree; it is
    // refused with an exception.
    EXPECT_THROW(root.add(make<Group>()).add(Ref<Node>(root)), std::invalid_argument);
}

TEST_F(Lifetimes, ANodeThatIsOnlyDroppedEndsItsScopeWhileItIsWhole) {
    struct Screen : Group {
        explicit Screen(Log& log) {
            // The clean-up reads a member of the derived class, so the scope has to end before
            // that class's members are destroyed. Ending it in the destructor of a base class
            // would be too late.
            scope().onEnd([this, &log] { log.push_back(farewell); });
        }
        std::string farewell = "a text too long to lie inside the string";
    };
    auto screen = make<Screen>(log);
    const Ref<Node> child = screen->add(box());
    clock.tween(scope, *screen, 1).to({.x = 9});
    screen.reset();
    frames();
    EXPECT_EQ(log, Log{"a text too long to lie inside the string"});
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(Lifetimes, RefsAndHandlesOutliveTheStageAndTheClock) {
    Ref<Probe> node;
    Tween tween;
    {
        // The stage is declared last and so destroyed first, while the node and the tween handle
        // live on outside the block and must still take calls.
        Clock ownClock(faults);
        Stage ownStage(faults);
        node = ownStage.content().add(make<Probe>());
        node->animate();
        tween = ownClock.tween(scope, *node, 1);
    }
    EXPECT_TRUE(node->disposed());
    EXPECT_EQ(node->stage(), nullptr);
    EXPECT_FALSE(tween.to({.x = 1}).running());
    node->add(box()).remove();
}

TEST_F(Lifetimes, AConstructorUsesEverything) {
    struct Screen : Probe {
        Screen(Clock& clock, Callback heard) {
            on<Ping>([heard](auto) { heard(); });
            add(make<Group>()).raise(Ping{});
            clock.tween(scope(), *this, 0).from({.alpha = 0}).onEnd(heard);
            advancing = heard;
            animate();
        }
    };
    root.add(make<Screen>(clock, note("heard")));
    frames();
    // The three entries are the Ping that rises from the new child, the end of the tween without
    // length, and one advance.
    EXPECT_EQ(log.size(), 3U);
}

TEST_F(Lifetimes, DisposalGoesThroughWhateverThrows) {
    auto& parent = root.add(make<Probe>());
    auto& child = parent.add(make<Probe>());
    parent.scope().onEnd(throwing("clean-up"));
    // The parent's hook comes before its children are disposed, so that it can still use them. The
    // clean-up that throws becomes a fault and stops neither hook.
    parent.disposing = [&] { log.push_back(child.disposed() ? "too late" : "parent"); };
    child.disposing = note("child");
    parent.dispose();
    EXPECT_EQ(log, (Log{"parent", "child"}));
    EXPECT_EQ(takeFaults(), Log{"clean-up"});
}

} // namespace
} // namespace engine
