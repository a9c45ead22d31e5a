#include "game/bonus/wheel/Wheel.h"

#include "game/bonus/wheel/WheelSegments.h"
#include "game/core/SoundManager.h"
#include "game/layout/FortuneWheelVars.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {

using Vars = FortuneWheelVars;

constexpr double turn = 2 * std::numbers::pi;
/// The stop takes over after the whirl, but the sound changes only when the whole spin would have ended.
constexpr double whirlSeconds = 3, spinSeconds = 5;

double angleOf(int segment) {
    return segment * segmentDegrees / 360 * turn;
}

} // namespace

Wheel::Wheel(App& app, Art art) : View(app, std::move(art)) {
    face_ = add(button("WheelOfFortune"));
    face_->centredAt(Vars::wheelX + face_->width() / 2, Vars::wheelY + face_->height() / 2);
}

void Wheel::startRotation() {
    stopAt_.reset();
    playSound("wheelSpin", 1, 5);
    tween(*face_, spinSeconds).to({.rotation = 3600});
    shortestWhirl_ = after(whirlSeconds, [this] { endTimer(); });
}

void Wheel::stopAt(int segment, Callback atRest) {
    stopAt_ = segment;
    atRest_ = std::move(atRest);
    if (!shortestWhirl_.running())
        slowDown();
}

void Wheel::endTimer() {
    if (stopAt_) {
        slowDown();
        return;
    }
    // The answer is late: go on, at the pace at which the slowing down begins.
    tween(*face_, 1).by({.rotation = 10 * turn}).ease(Ease::Linear).repeat(Tween::endless);
    app.soundFXs.stopSound("wheelSpin");
    playSound("wheelSpin", 1, 999);
}

void Wheel::slowDown() {
    app.clock.cancelTweens(*face_);
    face_->rotation = std::remainder(face_->rotation, turn);
    after(spinSeconds - whirlSeconds, [this] { wheelRotating(); });
    tween(*face_, 3).to({.rotation = 10 * turn + angleOf(*stopAt_)}).ease(Ease::CubicOut).onEnd([this] {
        wheelRotating();
        atRest_();
    });
}

void Wheel::wheelRotating() {
    if (app.soundFXs.soundIsPlaying("wheelSpin"))
        app.soundFXs.crossFade("wheelSpin", "win", 1.27, 0.8);
}

} // namespace game
