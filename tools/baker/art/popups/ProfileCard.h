#pragma once

#include "kit/Kit.h"

namespace baker {

/// What a card covers of "popup_base": all below the title band.
inline constexpr double cardWidth = 936, cardHeight = 412;

/// A narrow panel for the picture or the about text, and a wide one for the rows.
inline void cardPanels(Canvas& c) {
    panel(c, {0, 0, 308, cardHeight});
    panel(c, {316, 0, cardWidth - 316, cardHeight});
}

} // namespace baker
