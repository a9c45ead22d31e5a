#pragma once

#include "engine/clock/Task.h"
#include "engine/clock/Tracks.h"

namespace engine {

class Schedule;

/// What a `Tween` is the handle to. The handle writes the public members.
class TweenTask final : public Task {
public:
    /// Shared, so that one may be replaced while it runs.
    using Hook = std::shared_ptr<Callback>;
    struct Number {
        double from, to;
        std::function<void(double)> apply;
    };

    /// `target` may be null.
    TweenTask(Schedule& schedule, const Scope& scope, Node* target, Ticks length);
    ~TweenTask() override;

    Node* const target;
    Tracks tracks;
    std::vector<Number> numbers;
    Ease ease = Ease::QuadOut;
    Ticks delay = 0;
    /// After the present one; negative for endless.
    int legsLeft = 0;
    bool backAndForth = false;
    Hook onUpdate, onRepeat, onEnd;

    bool started() const { return started_; }
    bool running() const override;
    Ticks due(const Frame& frame) const override;
    bool run(const Frame& frame) override;

private:
    void start();
    void show(double fraction);
    bool endLeg(const Frame& frame);
    void call(const Hook& hook);
    Ticks legEnd() const { return legBegin_ + length_; }

    Schedule& schedule_;
    Lifetime targetLife_;
    /// Until the delay is over, the time of its making.
    Ticks legBegin_;
    Ticks length_;
    bool started_ = false;
    bool backwards_ = false;
};

} // namespace engine
