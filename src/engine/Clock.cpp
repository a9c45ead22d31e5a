/*
 * Makes timers and tweens as tasks of one `Schedule`, which runs them as the clock advances. The
 * four kinds of timer share `TimerTask` and differ in their period and in the action they wrap
 * around the callback. The handles given out are weak, so dropping one cancels nothing. Time is
 * counted in ticks inside and in seconds at the interface.
 */
#include "engine/Clock.h"

#include "engine/clock/Schedule.h"
#include "engine/clock/TweenTask.h"

#include <algorithm>

namespace engine {

namespace {

class TimerTask final : public Task {
public:
    /// It gets the task, which goes on until it is ended.
    using Action = std::function<void(Task&, const Frame&)>;

    TimerTask(Schedule& schedule, const Scope& scope, Ticks period, Action action)
        : Task(scope),
          faults_(schedule.faults),
          due_(schedule.now() + period),
          period_(period),
          action_(std::move(action)) {}

    // A task that waits for the frame's end has no fixed time; it takes the end of whichever frame
    // asks.
    Ticks due(const Frame& frame) const override { return due_ == frameEnd ? frame.end : due_; }

    bool run(const Frame& frame) override {
        const bool paced = period_ >= shortestPeriod;
        // Counts from the last due time and not from the frame's end: with a period of 100 ticks,
        // a run due at 300 is followed by one at 400, even in a frame that ends at 350. A period
        // of 0 would never move on, so short ones wait for the frame's end instead.
        due_ = paced ? due_ + period_ : frameEnd;
        faults_.attempt([&] { action_(*this, frame); });
        return paced;
    }

    void waitForFrameEnd() { due_ = frameEnd; }

private:
    // Can't be mistaken for a real due time, as time starts at 0 and no duration is negative.
    static constexpr Ticks frameEnd = -1;

    Faults& faults_;
    Ticks due_, period_;
    Action action_;
};

template <class Kind, class... Arguments>
std::shared_ptr<Kind> enter(Schedule& schedule, Arguments&&... arguments) {
    auto task = std::make_shared<Kind>(schedule, std::forward<Arguments>(arguments)...);
    schedule.add(task);
    return task;
}

template <class Kind>
int countRunning(const Schedule& schedule) {
    // Ended tasks may still be in the list, so they are passed over.
    return static_cast<int>(std::ranges::count_if(schedule.tasks(), [](const auto& task) {
        return task->running() && dynamic_cast<const Kind*>(task.get());
    }));
}

} // namespace

bool Timer::running() const {
    const auto task = task_.lock();
    return task && task->running();
}

void Timer::cancel() {
    if (const auto task = task_.lock())
        task->end();
}

Clock::Clock(Faults& faults) : schedule_(std::make_unique<Schedule>(faults)) {}

Clock::~Clock() {
    schedule_->clear();
}

double Clock::now() const {
    return toSeconds(schedule_->now());
}

Timer Clock::after(const Scope& scope, double seconds, Callback callback) {
    auto once = [callback = std::move(callback)](Task& task, const Frame&) {
        // Ended before the callback, so that the timer no longer counts as running inside it and a
        // throw can't make it run again.
        task.end();
        if (callback)
            callback();
    };
    return Timer(enter<TimerTask>(*schedule_, scope, toTicks(seconds), std::move(once)));
}

Timer Clock::every(const Scope& scope, double seconds, Callback callback) {
    auto beat = [callback = std::move(callback)](Task&, const Frame&) { callback(); };
    return Timer(enter<TimerTask>(*schedule_, scope, toTicks(seconds), std::move(beat)));
}

Timer Clock::eachFrame(const Scope& scope, std::function<void(double)> callback) {
    auto step = [callback = std::move(callback)](Task&, const Frame& frame) {
        callback(toSeconds(frame.end - frame.begin));
    };
    const auto task = enter<TimerTask>(*schedule_, scope, 0, std::move(step));
    // A period of 0 alone would make the first run due now. From the first run on, `run` itself
    // picks the frame's end.
    task->waitForFrameEnd();
    return Timer(task);
}

Timer Clock::poll(const Scope& scope, double interval, std::function<bool()> ready, Callback then) {
    // Shared, so that the test made at once and the later ones see the same state in `ready`.
    const auto test = std::make_shared<std::function<void(Task&)>>(
        [ready = std::move(ready), then = std::move(then)](Task& task) {
            // Asked twice, because `ready` may itself cancel the timer or end the scope, and then
            // `then` must not run.
            if (task.running() && ready() && task.running()) {
                // Comes first, so that `then` runs once even if it throws.
                task.end();
                then();
            }
        });
    const auto task = enter<TimerTask>(*schedule_, scope, toTicks(interval),
                                       [test](Task& self, const Frame&) { (*test)(self); });
    const auto held = task->life().hold();
    // This first test runs outside the schedule's step, so it needs its own `attempt`: a throw is
    // reported, and the caller still gets the timer.
    schedule_->faults.attempt([&] { (*test)(*task); });
    return Timer(task);
}

Tween Clock::tween(const Scope& scope, Node& target, double seconds) {
    return Tween(enter<TweenTask>(*schedule_, scope, &target, toTicks(seconds)));
}

Tween Clock::tween(const Scope& scope, double seconds) {
    // No target, so only the scope or a call on the tween can end it early.
    return Tween(enter<TweenTask>(*schedule_, scope, nullptr, toTicks(seconds)));
}

void Clock::cancelTweens(const Node& target) {
    for (TweenTask* tween : schedule_->tweensOf(target))
        tween->end();
}

bool Clock::isTweening(const Node& target) const {
    return !schedule_->tweensOf(target).empty();
}

void Clock::advance(double seconds) {
    schedule_->advance(toTicks(seconds));
}

int Clock::timerCount() const {
    return countRunning<TimerTask>(*schedule_);
}

int Clock::tweenCount() const {
    return countRunning<TweenTask>(*schedule_);
}

} // namespace engine
