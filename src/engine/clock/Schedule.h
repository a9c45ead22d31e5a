#pragma once

#include "engine/Faults.h"
#include "engine/clock/Task.h"

#include <unordered_map>

namespace engine {

class TweenTask;

/// The clock's tasks, and the order in which a frame runs them. A frame looks at each task twice and
/// sorts only those that are due.
class Schedule {
public:
    explicit Schedule(Faults& faults) : faults(faults) {}

    Faults& faults;

    Ticks now() const { return now_; }
    void add(std::shared_ptr<Task> task) { tasks_.push_back(std::move(task)); }
    /// In the order of their making, ended ones included.
    const std::vector<std::shared_ptr<Task>>& tasks() const { return tasks_; }
    void advance(Ticks length);
    void clear();

    /// Every tween of a node is listed for as long as it exists, so some of them may have ended.
    void list(const Node& target, TweenTask& tween) { tweens_[&target].push_back(&tween); }
    void unlist(const Node* target, TweenTask& tween);
    std::vector<TweenTask*> tweensOf(const Node& target) const;

private:
    void runDue(const Frame& frame);
    void sweep();

    Ticks now_ = 0;
    std::unordered_map<const Node*, std::vector<TweenTask*>> tweens_;
    std::vector<std::shared_ptr<Task>> tasks_;
};

} // namespace engine
