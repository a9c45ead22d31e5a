#include "engine/clock/Schedule.h"

#include <algorithm>

namespace engine {

namespace {

struct Turn {
    Ticks due;
    std::size_t index;

    bool operator<(const Turn& other) const {
        return due != other.due ? due < other.due : index < other.index;
    }
};

} // namespace

void Schedule::advance(Ticks length) {
    const Frame frame{now_, now_ + length};
    runDue(frame);
    now_ = frame.end;
    sweep();
}

void Schedule::runDue(const Frame& frame) {
    std::vector<Turn> turns;
    for (std::size_t index = 0; index < tasks_.size(); ++index)
        if (const Ticks due = tasks_[index]->due(frame); due <= frame.end)
            turns.push_back({due, index});
    // Most frames hold only tweens on their way, which are in order already.
    if (!std::is_sorted(turns.begin(), turns.end()))
        std::sort(turns.begin(), turns.end());

    for (std::size_t next = 0; next < turns.size(); ++next) {
        const Turn turn = turns[next];
        Task& task = *tasks_[turn.index];
        if (!task.running())
            continue;
        // Never back before this frame: a long chain of very short waits must not run up a debt.
        now_ = std::max(now_, turn.due);
        const auto held = task.life().hold();
        if (!task.run(frame))
            continue;
        if (const Turn again{task.due(frame), turn.index}; again.due <= frame.end) {
            const auto waiting = turns.begin() + static_cast<std::ptrdiff_t>(next) + 1;
            turns.insert(std::upper_bound(waiting, turns.end(), again), again);
        }
    }
}

void Schedule::sweep() {
    // They die once the list is in order again: what their callbacks hold may use the clock as it goes.
    std::vector<std::shared_ptr<Task>> ended;
    for (auto& task : tasks_)
        if (!task->running())
            ended.push_back(std::move(task));
    if (!ended.empty())
        std::erase(tasks_, nullptr);
}

void Schedule::clear() {
    while (!tasks_.empty())
        std::exchange(tasks_, {});
}

void Schedule::unlist(const Node* target, TweenTask& tween) {
    const auto found = tweens_.find(target);
    std::erase(found->second, &tween);
    if (found->second.empty())
        tweens_.erase(found);
}

std::vector<TweenTask*> Schedule::tweensOf(const Node& target) const {
    const auto found = tweens_.find(&target);
    return found == tweens_.end() ? std::vector<TweenTask*>{} : found->second;
}

} // namespace engine
