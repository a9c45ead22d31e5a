#pragma once

#include "engine/Faults.h"
#include "engine/Tween.h"

namespace engine {

class Node;
class Schedule;
class Task;

/// A handle to a timer, which runs whether or not the handle is kept.
class Timer {
public:
    Timer() = default;

    bool running() const;
    void cancel();

private:
    friend class Clock;

    explicit Timer(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    std::weak_ptr<Task> task_;
};

/// The frame clock: the source of all time in the game. What is due in a frame runs in the order of its
/// due time, then of its making, and what it throws goes to the faults. Nothing runs inside the call
/// that makes it, nor in the frame step that is under way. A negative or NaN duration counts as 0.
/// What has ended lets go of its callbacks by the end of the next step.
class Clock {
public:
    explicit Clock(Faults& faults);
    ~Clock();

    /// Seconds since the start. Inside a callback it is the time at which that was due, so a chain of
    /// timers and tweens does not drift.
    double now() const;

    Timer after(const Scope& scope, double seconds, Callback callback);
    /// Keeps its pace whatever the frames' lengths. Under a millisecond it runs once a frame.
    Timer every(const Scope& scope, double seconds, Callback callback);
    /// The callback gets the frame's seconds.
    Timer eachFrame(const Scope& scope, std::function<void(double)> callback);
    /// Tests `ready` at once and then at every interval; when it holds, runs `then`, once: inside
    /// this very call when it holds already.
    Timer poll(const Scope& scope, double interval, std::function<bool()> ready, Callback then);

    /// Ends with the scope or with the node, whichever goes first.
    Tween tween(const Scope& scope, Node& target, double seconds);
    /// For `Tween::number`.
    Tween tween(const Scope& scope, double seconds);
    void cancelTweens(const Node& target);
    bool isTweening(const Node& target) const;

    void advance(double seconds);

    int timerCount() const;
    int tweenCount() const;

private:
    std::unique_ptr<Schedule> schedule_;
};

} // namespace engine
