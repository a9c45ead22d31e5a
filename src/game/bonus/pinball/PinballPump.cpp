/*
 * Shows one ball through a cycle of load, throw and reset, beside a queue of icons that loses its
 * last one at each landing. The fan starts with the load and counts its rounds, so that the throw
 * can decide how many it still owes. Both load and throw need at least one icon left.
 */
#include "game/bonus/pinball/PinballPump.h"

#include "game/core/SoundManager.h"
#include "game/layout/VozizEdirive2Vars.h"
#include "game/layout/VozizEdiriveVars.h"

namespace game {

using Vars = VozizEdirive2Vars;

PinballPump::PinballPump(App& app, Art art, int balls) : View(app, std::move(art)) {
    add(image("Torque_Pump_02")).at(Vars::pipeX, Vars::pipeY);
    for (int index = 0; index < balls; ++index)
        ballsImage_.emplace_back(
            add(image("Torque_Ball"))
                .at(Vars::ballsImageX + index * Vars::ballsImageOffset, Vars::ballsImageY));
    // Added between the two pump pictures, so that the second covers the ball while it waits.
    ball_ = add(image("Torque_Ball"));
    add(image("Torque_Pump_01")).at(Vars::pipeX, Vars::pipeY);
    fan_ = add(image("Torque_Pump_Fan")).at(VozizEdiriveVars::fanX, VozizEdiriveVars::fanY);
    fan_->centredAt(fan_->bounds().centre());
    reset();
}

void PinballPump::reset() {
    ball_->at(Vars::img_ballX, Vars::img_ballY).scaled(1).faded(1);
}

void PinballPump::load() {
    playSound("fan", 1, 50);
    for (const Ref<Image>& icon : ballsImage_) {
        // The rightmost icon slides into the pump while the others move up by one width. It leaves
        // the list only when the ball lands.
        if (icon == ballsImage_.back())
            tween(*icon, 0.2).to({.x = Vars::ballsTranslationX});
        else
            tween(*icon, 1).by({.x = icon->width()});
    }
    fanRounds_ = 0;
    fanTween_ =
        tween(*fan_, 0.3).by({.rotation = -360}).ease(Ease::Linear).repeat(Tween::endless).onRepeat([this] {
            ++fanRounds_;
        });
}

void PinballPump::throBall(std::vector<Point> path, Callback landed) {
    app.soundFXs.stopSound("fan");
    playSound("throw", 0.5);
    windDownFan();
    ball_->at(path.front());
    tween(*ball_, 2.5).along(std::move(path)).onEnd([this, landed = std::move(landed)] {
        // The queue shrinks before the callback runs, because the owner then asks how many balls
        // remain.
        ballsImage_.back()->dispose();
        ballsImage_.pop_back();
        sinkBall();
        landed();
    });
}

void PinballPump::windDownFan() {
    // The fan gets three rounds from the press, however early the answer comes.
    const int roundsAfterThis = 2 - fanRounds_;
    // If no round is finished, two follow the current one; after two, the current one is the last;
    // after three or more, the fan stops at once.
    if (roundsAfterThis < 0)
        fanTween_.cancel();
    else
        fanTween_.ease(Ease::BackInOut).repeat(roundsAfterThis);
}

void PinballPump::sinkBall() {
    const Rect box = ball_->bounds();
    tween(*ball_, 0.2)
        .to({.x = box.x + box.width * 0.05, .y = box.y + box.height * 0.05, .scale = 0.8, .alpha = 0.5})
        .ease(Ease::BounceOut);
}

} // namespace game
