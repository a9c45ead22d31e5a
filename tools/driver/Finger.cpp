/*
 * Plays a finger on the stage: a touch is sent as its phases, and the session is stepped so that
 * the game can respond. The monkey draws its choices from the generator it is given and builds on
 * the same taps and drags.
 */
#include "driver/Finger.h"

#include "driver/Session.h"
#include "driver/Sight.h"

namespace driver {

using engine::Point;
using Phase = engine::Touch::Phase;

namespace {

constexpr int dragFrames = 20;

/// Blind taps alone would seldom get past a popup with one small button.
Point someButton(engine::Stage& stage, engine::Random& random) {
    const std::vector<Sighting> controls = controlsInReach(stage);
    return controls.empty()
               ? anywhere(random)
               : controls[random.integer(0, static_cast<int>(controls.size()) - 1)].area.centre();
}

} // namespace

Point anywhere(engine::Random& random) {
    return {random.real(0, engine::stageWidth), random.real(0, engine::stageHeight)};
}

void tap(Session& session, Point point) {
    // Both phases fall between the same two frames, so the game has no frame in which the finger
    // is down.
    session.runtime().stage.touch({Phase::Began, point});
    session.runtime().stage.touch({Phase::Ended, point});
    session.step();
}

void drag(Session& session, Point from, Point to) {
    engine::Stage& stage = session.runtime().stage;
    stage.touch({Phase::Began, from});
    for (int frame = 1; frame <= dragFrames; ++frame) {
        session.step();
        // Goes from 0 to 100 in steps of 5. The last move lands on the end point, and the finger
        // lifts with no frame in between.
        stage.touch({Phase::Moved, from + (to - from) * (static_cast<double>(frame) / dragFrames)});
    }
    stage.touch({Phase::Ended, to});
    session.step();
}

void monkey(Session& session, engine::Random& random, double seconds) {
    engine::Runtime& runtime = session.runtime();
    for (const double end = runtime.clock.now() + seconds; runtime.clock.now() < end;) {
        // One draw settles both questions: below 0.6 a tap on a button, up to 0.85 a tap anywhere,
        // and above that a drag between two points anywhere.
        const double choice = random.real();
        const Point point = choice < 0.6 ? someButton(runtime.stage, random) : anywhere(random);
        if (choice > 0.85)
            drag(session, point, anywhere(random));
        else
            tap(session, point);
        // Mostly in haste, since that is where screens trip over each other.
        session.wait(random.real(0, random.real() < 0.8 ? 0.25 : 1.5));
    }
}

} // namespace driver
