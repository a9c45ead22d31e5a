#pragma once

#include "game/layout/Metric.h"

namespace game {

struct RoomUnlockedPopupVars {
    static constexpr Metric rayX = centred(418), rayY = kept(45);
    static constexpr Metric bannerX = centred(376), bannerY = kept(90);
    static constexpr Metric closeBtnX = centred(898), closeBtnY = kept(65);
    static constexpr Metric playNowBtnX = centred(480), playNowBtnY = kept(450);

    /// The room's picture stands half its unscaled width to the left of this.
    static constexpr Metric screenWdth = centred(718).on(Profile::AndroidP, 715);
    static constexpr Metric roomBadgeY = kept(140).tabs(220);
    static constexpr Metric badgeScaleX{1, 1, 0.7, 0.7, 0.7, 0.7, 0.7}, badgeScaleY = badgeScaleX;
};

} // namespace game
