#pragma once

#include "kit/Kit.h"

namespace baker {

/// The bases of the cards and the lists are as wide as the inside of "popup_base".
inline constexpr double baseWidth = 950, cardHeight = 412;

/// What is drawn of such a base: it keeps clear of the frame's rim.
inline Rect baseFace(const Canvas& c) {
    return c.box().inset(7, 0);
}

} // namespace baker
