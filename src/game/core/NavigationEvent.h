#pragma once

#include <string>

namespace game {

/// Asks for another screen. It bubbles up to the router, which has handled it when `raise` returns.
struct NavigationEvent {
    std::string id;
};

} // namespace game
