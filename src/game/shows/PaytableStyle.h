#pragma once

#include "engine/Geometry.h"
#include "game/core/Vocabulary.h"

#include <string_view>

namespace game {

/// All in which one room's pay table differs from another's. Points are top-left corners on the strip.
struct PaytableStyle {
    Color titleColor = 0, contentColor = 0;
    std::string_view closeId;
    /// The strip scrolls until its end stands here.
    double boundWidth = 0;
    /// The bonus symbol has its heading and its rule.
    bool explainsBonus = true;
    /// A symbol's record makes it the jackpot symbol, as a line pay that wins the jackpot always does.
    bool jackpotByRecord = true;
    /// The headings give up font size to fit their boxes.
    bool headingsShrink = true;

    Point jackpotImage, jackpotRule;
    Point scatterHeading, scatterImage, freeSpins, scatterRule;
    Point wildHeading, wildImage, wildRule;

    static PaytableStyle general(std::string_view room);
    static PaytableStyle buddies();
};

} // namespace game
