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

double angleOf(double segment) {
    return segment * segmentDegrees / 360 * turn;
}

} // namespace

Wheel::Wheel(App& app, Art art) : View(app, std::move(art)) {
    add(image("Wheel_BG")).at(Vars::wheelBaseX, Vars::wheelBaseY);
    face_ = add(button("WheelOfFortune"));
    face_->centredAt(Vars::wheelX + face_->width() / 2, Vars::wheelY + face_->height() / 2);
    addLamps();
}

void Wheel::addLamps() {
    const Point centre{face_->x, face_->y};
    for (std::size_t index = 0; index < wheelSegments.size(); ++index) {
        const double angle = angleOf(static_cast<double>(index) + 0.5);
        const Point place = centre + Point{std::cos(angle), std::sin(angle)} * Vars::lampRadius;
        lamps_.emplace_back(add(image("Wheel_Lamp")).centredAt(place).untouchable());
    }
    chaseLamps();
}

void Wheel::chaseLamps() {
    constexpr std::size_t spacing = 3;
    lampStep_ = (lampStep_ + 1) % spacing;
    for (std::size_t index = 0; index < lamps_.size(); ++index)
        lamps_[index]->visible = index % spacing != lampStep_;
    after(app.clock.isTweening(*face_) ? 0.08 : 0.35, [this] { chaseLamps(); });
}

void Wheel::whirl() {
    stopAt_.reset();
    playSound("wheelSpin", 1, 5);
    tween(*face_, 5).to({.rotation = 3600});
    shortestWhirl_ = after(3, [this] { endWhirl(); });
}

void Wheel::stopAt(int segment, Callback atRest) {
    stopAt_ = segment;
    atRest_ = std::move(atRest);
    if (!shortestWhirl_.running())
        slowDown();
}

void Wheel::endWhirl() {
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
    tween(*face_, 3).to({.rotation = 10 * turn + angleOf(*stopAt_)}).ease(Ease::CubicOut).onEnd(atRest_);
    after(2, [this] {
        if (app.soundFXs.soundIsPlaying("wheelSpin"))
            app.soundFXs.crossFade("wheelSpin", "win", 1.27, 0.8);
    });
}

} // namespace game
