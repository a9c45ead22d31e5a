#pragma once

#include "kit/Atlas.h"

namespace baker {

/// Pages that show every piece with its name and size. A piece wider than a page is scaled down.
std::vector<Canvas> contactSheets(const Atlas& atlas);

} // namespace baker
