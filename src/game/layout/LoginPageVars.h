#pragma once

#include "game/layout/Metric.h"

namespace game {

struct LoginPageVars {
    // The plate
    static constexpr Metric buttonBaseX = across(330), buttonBaseY = down(420);

    // The Facebook button and its label
    static constexpr Metric facebookLoginX = across(370), facebookLoginY = down(448);
    static constexpr Metric facebookLoginNonUkX = across(400), facebookLoginNonUkY = down(469);
    static constexpr Metric facebookBtnTextWidth = across(232), facebookBtnTextHeight = down(55);
    static constexpr Metric facebookBtnTextSize = down(45);

    // The guest button and its label
    static constexpr Metric guestLoginButtonX = across(370), guestLoginButtonY = down(562);
    static constexpr Metric guestLoginButtonNonUkX = across(510), guestLoginButtonNonUkY = down(583);
    static constexpr Metric guestBtnTextWidth = across(320), guestBtnTextHeight = down(55);
    static constexpr Metric guestBtnTextSize = down(45);
};

} // namespace game
