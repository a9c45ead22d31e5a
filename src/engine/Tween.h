#pragma once

#include "engine/Ease.h"
#include "engine/Geometry.h"
#include "engine/Scope.h"

#include <optional>
#include <vector>

namespace engine {

class TweenTask;

/// Some of a node's properties, named where they are wanted: `{.y = 40, .alpha = 0}`.
struct Pose {
    std::optional<double> x, y, scale, scaleX, scaleY, width, height, rotation, alpha;
};

/// A handle to a tween of the clock, which runs whether or not the handle is kept. It is described in
/// the statement that makes it, and first moves on the next frame:
///
///     tween(icon, 0.5).from({.scale = 0.9}).ease(Ease::BounceOut).onEnd([this] { enter(); });
///
/// When its delay is over it reads the values that it starts from, and takes its properties away from
/// the tweens already moving that node; one that is left without any ends silently. Time left over at the end
/// of a leg carries into the next. A handle to no tween, or to one that has ended, ignores every call.
class Tween {
public:
    static constexpr int endless = -1;

    Tween() = default;

    Tween& to(const Pose& pose);
    /// The node jumps to the pose at once. It returns to where it stood, or goes where `to` says.
    Tween& from(const Pose& pose);
    /// Adds these amounts to the values at the start.
    Tween& by(const Pose& amounts);
    /// Moves the node along the polyline at an even speed, from its first point to its last.
    Tween& along(std::vector<Point> path);
    /// Runs any number, and hands it over at every step, the last included.
    Tween& number(double from, double to, std::function<void(double)> apply);

    /// `QuadOut` unless said.
    Tween& ease(Ease ease);
    Tween& delay(double seconds);
    /// Legs after the first, or `endless`. On a running tween, 0 makes the current leg the last.
    Tween& repeat(int times);
    /// Every second leg runs backwards.
    Tween& backAndForth();

    Tween& onUpdate(Callback callback);
    /// Between two legs.
    Tween& onRepeat(Callback callback);
    /// Not called when the tween is cancelled or replaced, or its scope or its node has gone.
    Tween& onEnd(Callback callback);

    bool running() const;
    /// Leaves the values where they are.
    void cancel();

private:
    friend class Clock;

    explicit Tween(std::weak_ptr<TweenTask> task) : task_(std::move(task)) {}
    template <class Change>
    Tween& edit(Change change);

    std::weak_ptr<TweenTask> task_;
};

} // namespace engine
