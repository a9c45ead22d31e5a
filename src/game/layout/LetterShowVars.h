#pragma once

#include "game/layout/Metric.h"

namespace game {

/// What both letter shows share.
struct LetterShowVars {
    /// Where a flying letter's corner passes.
    static constexpr auto keyPoint = [](double x, double y) {
        return Spot{centred(x).noTabs(), kept(y).noTabs()};
    };

    // The patch behind the word
    static constexpr Metric baseX = centred(223).noTabs(), baseY = kept(240).noTabs();
    static constexpr Metric baseScaleX = everywhere(1).on(Profile::AndroidP, 1.11).noTabs();
};

struct FreeSpinAnimVars : LetterShowVars {
    /// For each letter: its start, the end of its fall, its lowest point and its rest.
    static constexpr Spot letters[8][4]{
        {keyPoint(392, 181), keyPoint(385, 284), keyPoint(363, 317.5), keyPoint(370, 286)},
        {keyPoint(447, 181), keyPoint(438, 284), keyPoint(410, 318), keyPoint(432, 286)},
        {keyPoint(518, 181), keyPoint(511, 284), keyPoint(488, 317), keyPoint(505, 286)},
        {keyPoint(583, 181), keyPoint(574, 284), keyPoint(547, 317), keyPoint(567, 286)},
        {keyPoint(670, 181), keyPoint(661, 284), keyPoint(638, 316), keyPoint(655, 286)},
        {keyPoint(740, 181), keyPoint(731, 284), keyPoint(707, 316), keyPoint(724, 286)},
        {keyPoint(802, 181), keyPoint(797, 284), keyPoint(781, 318), keyPoint(793, 286)},
        {keyPoint(841, 181), keyPoint(837, 284), keyPoint(809, 316), keyPoint(828, 286)},
    };
};

/// The BONUS GAME show.
struct BigWinVars : LetterShowVars {
    /// For each letter: its start, its overshoot and its rest.
    static constexpr Spot letters[9][3]{
        {keyPoint(544, 319.5), keyPoint(201, 273), keyPoint(304, 287)},
        {keyPoint(564, 319.5), keyPoint(289, 273), keyPoint(372, 287)},
        {keyPoint(587, 319.5), keyPoint(388, 273), keyPoint(448, 287)},
        {keyPoint(609, 319.5), keyPoint(483, 273), keyPoint(521, 287)},
        {keyPoint(630, 319.5), keyPoint(574, 273), keyPoint(591, 287)},
        {keyPoint(660, 319.5), keyPoint(703, 273), keyPoint(690, 287)},
        {keyPoint(682, 319.5), keyPoint(799, 273), keyPoint(764, 287)},
        {keyPoint(705, 319.5), keyPoint(898, 273), keyPoint(840, 287)},
        {keyPoint(731, 319.5), keyPoint(1012, 273), keyPoint(927.5, 287)},
    };
};

} // namespace game
