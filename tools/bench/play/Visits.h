#pragma once

#include "driver/Session.h"

namespace bench {

/// What a lobby at rest holds.
struct Holdings {
    std::size_t textureBytes = 0;
    int nodes = 0, tweens = 0, timers = 0;
};

struct Visits {
    Holdings first, last;
};

/// Logs a new session in, and visits the six rooms in turn, each for one winning spin.
Visits visitRooms(driver::Session& session, int count);

} // namespace bench
