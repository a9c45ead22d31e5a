/*
 * Gives tests a clock and a stage that move only when told to, and a log to read back. A test puts
 * note() and throwing() into hooks and handlers, steps time with frames() or sends touches, and
 * compares the log and the faults. takeLog and takeFaults also empty what they return, so the next
 * comparison starts afresh.
 */
#pragma once

#include "engine/Clock.h"
#include "engine/Shapes.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "engine/sdl/Page.h"

#include <gmock/gmock.h>

namespace engine {

/// A node whose hooks a test fills in.
struct Probe : Chained<Probe> {
    Callback added, disposing, advancing;

    using Node::animate;

    void onAddedToStage() override { run(added); }
    void onDispose() override { run(disposing); }
    void advance(double) override { run(advancing); }

    static void run(const Callback& hook) {
        if (hook)
            hook();
    }
};

/// A clock and a stage. A fault that the test has not taken fails it.
class Tree : public testing::Test {
protected:
    using Log = std::vector<std::string>;

    Tree() {
        faults.reported.connect(scope,
                                [this](Faults::Kind, const std::string& text) { reported.push_back(text); });
    }
    void TearDown() override { EXPECT_EQ(takeFaults(), Log{}); }

    void frames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) {
            // One round is a sixtieth of a second, so frames(60) is one second. Timers and tweens
            // run before the nodes advance, and endFrame comes last, when disposed nodes may be
            // let go.
            clock.advance(1.0 / 60);
            stage.advance(1.0 / 60);
            stage.endFrame();
        }
    }

    void press(Point point) { stage.touch({Touch::Phase::Began, point}); }
    void move(Point point) { stage.touch({Touch::Phase::Moved, point}); }
    void lift(Point point) { stage.touch({Touch::Phase::Ended, point}); }
    void tap(Point point) {
        press(point);
        lift(point);
    }

    Callback note(std::string entry) {
        return [this, entry] { log.push_back(entry); };
    }
    static Callback throwing(std::string text) {
        return [text] { throw std::runtime_error(text); };
    }
    Log takeLog() { return std::exchange(log, {}); }
    Log takeFaults() { return std::exchange(reported, {}); }

    static Ref<RoundedShape> box(double width = 100, double height = 100) {
        return make<RoundedShape>(width, height, 0, 0);
    }
    static Texture picture(std::string name, double width = 100, double height = 100) {
        // Every picture gets a page of its own, so two of them never share one.
        return {std::make_shared<Page>(1, 1), Rect{0, 0, width, height}, std::move(name)};
    }

    // The order matters when the fixture is destroyed: stage and clock go first, then the scope
    // cuts its connection while faults and reported still exist.
    Log log, reported;
    Faults faults;
    Scope scope;
    Clock clock{faults};
    Stage stage{faults};
    Node& root = stage.content();
};

} // namespace engine
