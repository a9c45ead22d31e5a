/*
 * Ties a callback to a scope: the scope's end action owns the slot, and the handler only watches
 * it.
 */
#include "engine/Handler.h"

namespace engine {

void Handler::set(Scope& scope, Callback callback) {
    auto slot = slot_.lock();
    if (!slot) {
        slot_ = slot = std::make_shared<Slot>();
        scope.onEnd([slot] { slot->callback.reset(); });
    }
    slot->callback = callback ? std::make_shared<Callback>(std::move(callback)) : nullptr;
}

void Handler::operator()() const {
    // The local copy keeps the callback alive while it runs, even if it sets another in its place.
    if (const auto callback = slot_.expired() ? nullptr : slot_.lock()->callback)
        (*callback)();
}

} // namespace engine
