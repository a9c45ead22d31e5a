#pragma once

#include "game/layout/Metric.h"

namespace game {

struct LevelUpPopupVars {
    // Pictures and buttons
    static constexpr Metric rayX = centred(260), rayY = kept(0);
    static constexpr Metric popupBaseX = centred(368), popupBaseY = kept(60);
    static constexpr Metric levelUpLightsX = centred(380), levelUpLightsY = kept(204);
    static constexpr Metric closeBtnX = centred(888), closeBtnY = kept(60);
    static constexpr Metric collectBtnX = centred(478), collectBtnY = kept(460);

    // The level
    static constexpr Metric congratsMsgX = centred(418), congratsMsgY = kept(230);
    static constexpr Metric congratsMsgWidth = kept(440), congratsMsgHeight = kept(30);
    static constexpr Metric congratsMsgSize = kept(25);

    static constexpr Metric levelNoTxtX = centred(568), levelNoTxtY = kept(255);
    static constexpr Metric levelNoTxtWidth = kept(145), levelNoTxtHeight = kept(95).on(Profile::iPad3, 185);
    static constexpr Metric levelNoTxtSize = kept(90);

    // The reward
    static constexpr Metric rewardLableTxtX = centred(552), rewardLableTxtY = kept(352);
    static constexpr Metric rewardLableTxtWidth = kept(80).tabs(90), rewardLableTxtHeight = kept(28);
    static constexpr Metric rewardLableTxtSize = kept(23);
    static constexpr Metric chipsX = centred(638), chipsY = kept(350);
    static constexpr Metric rewardValueTxtX = centred(668), rewardValueTxtY = kept(352);
    static constexpr Metric rewardValueTxtWidth = kept(90), rewardValueTxtHeight = kept(28);
    static constexpr Metric rewardValueTxtSize = kept(23).on(Profile::iPad3, 43);

    // The new bet
    static constexpr Metric newBetLblTxtX = centred(508), newBetLblTxtY = kept(428);
    static constexpr Metric newBetLblTxtWidth = kept(190), newBetLblTxtHeight = kept(28);
    static constexpr Metric newBetLblTxtSize = kept(23);
    static constexpr Metric newBetChipsX = centred(693), newBetChipsY = kept(425);
    static constexpr Metric newBetValTxtX = centred(728), newBetValTxtY = kept(428);
    static constexpr Metric newBetValTxtWidth = kept(70), newBetValTxtHeight = kept(28);
    static constexpr Metric newBetValTxtSize = kept(23);

    // The share box
    static constexpr Metric tickBtnX = centred(518), tickBtnY = kept(540);
    static constexpr Metric tickLabelTxtX = centred(558), tickLabelTxtY = kept(540);
    static constexpr Metric tickLabelTxtWidth = kept(240), tickLabelTxtHeight = kept(32);
    static constexpr Metric tickLabelTxtSize = kept(25);
};

} // namespace game
