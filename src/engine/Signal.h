#pragma once

#include "engine/Scope.h"

#include <vector>

namespace engine {

/// Listeners of something that is not a node. While it emits, a listener may connect others, end
/// scopes or destroy the signal; one connected meanwhile hears the next emission. An ended listener is let
/// go of only at the next `connect`, so a node keeps its own callbacks in a `Handler`.
template <class... Arguments>
class Signal {
public:
    using Handler = std::function<void(Arguments...)>;

    void connect(const Scope& scope, Handler handler) {
        std::erase_if(slots_, [](const Slot& slot) { return !slot.life.alive(); });
        slots_.push_back({scope.lifetime(), std::move(handler)});
    }

    void emit(Arguments... arguments) const {
        for (const Slot& slot : std::vector(slots_))
            if (slot.life.alive()) {
                const auto held = slot.life.hold();
                slot.handler(arguments...);
            }
    }

private:
    struct Slot {
        Lifetime life;
        Handler handler;
    };
    std::vector<Slot> slots_;
};

} // namespace engine
