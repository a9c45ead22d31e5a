#pragma once

#include "sounds/kit/Signal.h"

#include <string>

namespace sounds {

/// The announcer calls out `words`, without silence around them and with peaks of about 1.
Mono announce(const std::string& words);

} // namespace sounds
