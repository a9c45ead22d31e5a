/*
 * Turns each call on the handle into a change of the clock's task, made at once if that task still
 * exists and runs, and dropped silently otherwise. Every setter goes through edit, and those that
 * decide the motion or its delay are also wrapped in beforeStart. The handle holds only a weak
 * pointer, so keeping it does not keep the task.
 */
#include "engine/Tween.h"

#include "engine/clock/TweenTask.h"

namespace engine {

namespace {

/// A change of what moves, or of when it starts, comes too late once it has started.
template <class Change>
auto beforeStart(Change change) {
    return [change](TweenTask& task) {
        if (!task.started())
            change(task);
    };
}

// The callback is moved out only when the edit is really made. Setting a hook again replaces the
// one before it.
auto hooking(TweenTask::Hook TweenTask::*hook, Callback& callback) {
    return
        [hook, &callback](TweenTask& task) { task.*hook = std::make_shared<Callback>(std::move(callback)); };
}

} // namespace

template <class Change>
Tween& Tween::edit(Change change) {
    // The lock keeps the task alive until the change returns. Changes may therefore refer to the
    // caller's arguments, as none is stored for later.
    if (const auto task = task_.lock(); task && task->running())
        change(*task);
    return *this;
}

Tween& Tween::to(const Pose& pose) {
    return edit(beforeStart([&](TweenTask& task) { task.tracks.to(pose); }));
}

Tween& Tween::from(const Pose& pose) {
    return edit(beforeStart([&](TweenTask& task) {
        // The starting pose is applied with the node's help, so a task without a target ignores
        // it.
        if (task.target)
            task.tracks.from(pose, *task.target);
    }));
}

Tween& Tween::by(const Pose& amounts) {
    return edit(beforeStart([&](TweenTask& task) { task.tracks.by(amounts); }));
}

Tween& Tween::along(std::vector<Point> path) {
    return edit(beforeStart([&](TweenTask& task) { task.tracks.along(std::move(path)); }));
}

Tween& Tween::number(double from, double to, std::function<void(double)> apply) {
    // Each call adds another number beside those already there.
    return edit(beforeStart([&](TweenTask& task) { task.numbers.push_back({from, to, std::move(apply)}); }));
}

Tween& Tween::ease(Ease ease) {
    return edit([&](TweenTask& task) { task.ease = ease; });
}

Tween& Tween::delay(double seconds) {
    return edit(beforeStart([&](TweenTask& task) { task.delay = toTicks(seconds); }));
}

Tween& Tween::repeat(int times) {
    return edit([&](TweenTask& task) { task.legsLeft = times; });
}

Tween& Tween::backAndForth() {
    return edit([](TweenTask& task) { task.backAndForth = true; });
}

Tween& Tween::onUpdate(Callback callback) {
    return edit(hooking(&TweenTask::onUpdate, callback));
}

Tween& Tween::onRepeat(Callback callback) {
    return edit(hooking(&TweenTask::onRepeat, callback));
}

Tween& Tween::onEnd(Callback callback) {
    return edit(hooking(&TweenTask::onEnd, callback));
}

bool Tween::running() const {
    const auto task = task_.lock();
    return task && task->running();
}

void Tween::cancel() {
    edit([](TweenTask& task) { task.end(); });
}

} // namespace engine
