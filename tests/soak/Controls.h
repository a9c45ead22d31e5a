#pragma once

#include "driver/Sight.h"

/// What a player makes of a control by looking at it.
namespace soak {

/// Its text or its texture's name. All line numbers count as one control, and so do all inputs.
std::string labelOf(const driver::Sighting& control);

bool looksLikeExit(const driver::Sighting& control);
/// It stays in reach while the reels turn, or leads nowhere. A machine that could be left only through one
/// would be stuck.
bool isSideDoor(const driver::Sighting& control);

} // namespace soak
