/*
 * Plays a tween leg by leg on the schedule's clock. The first run only ends the delay and takes
 * properties over from older tweens, then asks to run again, so that the leg can show in the same
 * frame. Later runs show a point within the leg or finish it, and finishing the last leg marks the
 * task as ended.
 */
#include "engine/clock/TweenTask.h"

#include "engine/Node.h"
#include "engine/clock/Schedule.h"

#include <algorithm>
#include <cmath>

namespace engine {

TweenTask::TweenTask(Schedule& schedule, const Scope& scope, Node* target, Ticks length)
    : Task(scope), target(target), schedule_(schedule), legBegin_(schedule.now()), length_(length) {
    if (target) {
        targetLife_ = target->scope().lifetime();
        schedule_.list(*target, *this);
    }
}

TweenTask::~TweenTask() {
    // The node may be gone by now: its address serves only as a key.
    if (target)
        schedule_.unlist(target, *this);
}

bool TweenTask::running() const {
    return Task::running() && (!target || targetLife_.alive());
}

Ticks TweenTask::due(const Frame& frame) const {
    return started_ ? std::min(legEnd(), frame.end) : legBegin_ + delay;
}

bool TweenTask::run(const Frame& frame) {
    const auto held = targetLife_.hold();
    if (!started_) {
        start();
        return true;
    }
    if (legEnd() <= frame.end)
        return endLeg(frame);
    show(static_cast<double>(frame.end - legBegin_) / static_cast<double>(length_));
    call(onUpdate);
    return false;
}

void TweenTask::start() {
    legBegin_ += delay;
    started_ = true;
    if (!target)
        return;
    tracks.begin(*target);
    for (TweenTask* other : schedule_.tweensOf(*target)) {
        // One that arrives at this very moment has not been replaced, and somebody may wait for its end.
        const bool arriving = other->legsLeft == 0 && other->legEnd() <= schedule_.now();
        // One that loses its last property ends, unless it still has numbers to drive.
        if (other != this && other->started_ && !arriving && other->tracks.yieldTo(tracks) &&
            other->numbers.empty())
            other->end();
    }
}

void TweenTask::show(double fraction) {
    const double progress = eased(ease, backwards_ ? 1 - fraction : fraction);
    if (target)
        tracks.apply(*target, progress);
    // Checked before each number, as the callback before it may have ended the tween.
    for (const Number& number : numbers)
        if (running())
            schedule_.faults.attempt([&] { number.apply(std::lerp(number.from, number.to, progress)); });
}

bool TweenTask::endLeg(const Frame& frame) {
    show(1);
    if (legsLeft == 0) {
        call(onUpdate);
        if (running()) {
            end();
            if (onEnd)
                schedule_.faults.attempt(*onEnd);
        }
        return false;
    }
    const bool oncePerFrame = legsLeft < 0 && length_ < shortestPeriod;
    // The next leg begins where this one ended, so no time is lost: after a leg from 0 to 100, in
    // a frame that ends at 130, the next already stands at 30.
    legBegin_ = oncePerFrame ? frame.end : legEnd();
    if (legsLeft > 0)
        --legsLeft;
    backwards_ = backAndForth && !backwards_;
    call(onRepeat);
    if (oncePerFrame)
        call(onUpdate);
    return !oncePerFrame;
}

void TweenTask::call(const Hook& hook) {
    if (hook && running())
        schedule_.faults.attempt(*Hook(hook));
}

} // namespace engine
