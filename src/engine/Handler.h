#pragma once

#include "engine/Scope.h"

namespace engine {

/// One callback of a node. It may be replaced while it runs, and is let go of when the scope ends, so
/// that a `Ref` which it holds does not keep the node for ever.
class Handler {
public:
    void set(Scope& scope, Callback callback);
    /// Does nothing when none is set.
    void operator()() const;

private:
    struct Slot {
        std::shared_ptr<Callback> callback;
    };
    /// The scope owns it.
    std::weak_ptr<Slot> slot_;
};

} // namespace engine
