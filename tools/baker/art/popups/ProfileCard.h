#pragma once

#include "kit/Kit.h"

namespace baker {

/// What a card covers of "popup_base": all below the title band.
inline constexpr double cardWidth = 860, cardHeight = 410;

/// A narrow panel for the picture or the about text, and a wide one for the rows.
inline void cardPanels(Canvas& c) {
    panel(c, {0, 0, 236, cardHeight});
    panel(c, {244, 0, cardWidth - 244, cardHeight});
}

} // namespace baker
