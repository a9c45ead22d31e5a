#pragma once

#include "kit/Kit.h"

/// The buttons of the machine's control bar, whose looks are spread over several atlases.
namespace baker::controls {

inline constexpr Rect stepper{0, 0, 106, 60}, payTable{0, 0, 289, 60}, winBox{0, 0, 210, 117},
    spin{0, 0, 152, 138};

inline Drawing stepButton(Sign which, const Paint& fill) {
    return [=](Canvas& c) {
        labelButton(c, "", fill);
        sign(c, which, c.body().centre(), 28, fill.last().darker(0.62));
    };
}

inline Drawing payTableButton(const Paint& fill) {
    return [=](Canvas& c) { labelButton(c, "PAY TABLE", fill); };
}

/// The spin button's plate. Whatever lies over the button has the same outline.
inline void spinPlate(Canvas& c, const Paint& fill, double gloss = 1) {
    plate(c, c.body(), {.fill = fill, .radius = 32, .rim = 6, .gloss = gloss});
}

inline void spinLabel(Canvas& c, std::string_view label, const Paint& fill) {
    text(c, label, c.body().centre(), {.size = 52, .outline = fill.last().darker(0.65), .width = 122});
}

} // namespace baker::controls
