#pragma once

#include "engine/Painter.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// One quad a letter, and one more for its outline. Upright text at its own scale lies on the pixel grid.
void drawText(Painter& painter, const TextLayout& layout, const TextStyle& style, const Placement& placement);

} // namespace engine
