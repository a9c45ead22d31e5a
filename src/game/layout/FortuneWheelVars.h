#pragma once

#include "game/layout/CentredRows.h"

namespace game {

namespace detail {
/// A row of the wheel's counters, which only the tablets have room for.
constexpr Metric counter(double onPhones, double onTablets) {
    return everywhere(onPhones).pads(onTablets).tabs(onTablets);
}
} // namespace detail

struct FortuneWheelVars {
    static constexpr Metric titleX = across(0), titleY = down(0);
    static constexpr Metric scoreBaseX = across(0), scoreBaseY = down(605);

    static constexpr Metric wheelBaseX = across(500), wheelBaseY = down(-30);
    static constexpr Metric wheelX = across(542).on(Profile::iPad3, 536),
                            wheelY = down(12).on(Profile::iPad3, 280);
    static constexpr Metric wheelCapX = across(825), wheelCapY = down(320);
    static constexpr Metric spinbutX = across(780), spinbutY = down(246);

    static constexpr Metric winIndicatorX = across(65), winIndicatorY = down(270);
    static constexpr Metric betLblTxtX = across(130).on(Profile::iPad3, 120), betLblTxtY = down(300);
    static constexpr Metric betLblTxtWidth = kept(155), betLblTxtHeight = down(45), betLblTxtSize = down(40);
    static constexpr Metric betTxtX = across(140), betTxtY = down(335);
    static constexpr Metric betTxtWidth = kept(144), betTxtHeight = down(60), betTxtSize = down(50);

    static constexpr Metric winTxtX = across(85), winTxtY = down(625);
    static constexpr Metric winTxtWidth = kept(366).on(Profile::iPad3, 690).on(Profile::iPad3Tab, 510);
    static constexpr Metric winTxtHeight = down(77), winTxtSize = down(65);

    static constexpr Metric spinCountBaseX = detail::counter(1, 41), spinCountBaseY = detail::counter(1, 24);
    static constexpr Metric spinCountBaseWidth = detail::counter(0, 115);
    static constexpr Metric spinCountBaseHeight = detail::counter(1, 73);
    static constexpr Metric spinCountBaseCornerRound = detail::counter(1, 15);
    static constexpr Metric winningsBaseX = detail::counter(-100, 867);
    static constexpr Metric winningsBaseHeight = detail::counter(1, 155);

    static constexpr Metric spinsLeftLblX = detail::counter(-100, 50), spinsLeftLblY = detail::counter(1, 26);
    static constexpr Metric spinsLeftLblWidth = detail::counter(90, 98);
    static constexpr Metric spinsLeftLblHeight = detail::counter(90, 26);
    static constexpr Metric spinsLeftLblSize = detail::counter(40, 24);
    static constexpr Metric spinsLeftX = detail::counter(-100, 78), spinsLeftY = detail::counter(404.1, 48);
    static constexpr Metric spinsLeftWidth = detail::counter(40, 40),
                            spinsLeftHeight = detail::counter(50, 50);
    static constexpr Metric spinsLeftSize = detail::counter(42, 42).on(Profile::iPad3, 90);

    static constexpr Metric winningsLblX = detail::counter(-100, 875);
    static constexpr Metric winningsLblWidth = detail::counter(98, 98);
    static constexpr Metric winningsLblHeight = detail::counter(26, 26);
    static constexpr Metric winningsLblSize = detail::counter(24, 24);

    static constexpr Metric spinNoLblX = detail::counter(-100, 850), spinNoLblY = detail::counter(-100, 57);
    static constexpr Metric spinNoLblWidth = detail::counter(98, 98),
                            spinNoLblHeight = detail::counter(20, 20);
    static constexpr Metric spinNoLblSize = detail::counter(18, 18),
                            spinNoLblOffsetY = detail::counter(1, 25);
    static constexpr Metric winPerSpinX = detail::counter(-100, 929), winPerSpinY = detail::counter(-100, 52);
    static constexpr Metric winPerSpinWidth = detail::counter(40, 40);
    static constexpr Metric winPerSpinHeight = detail::counter(29, 29);
    static constexpr Metric winPerSpinSize = detail::counter(27, 27);
    static constexpr Metric totalLblX = detail::counter(-100, 848), totalLblY = detail::counter(-100, 90);
    static constexpr Metric totalWinY = detail::counter(-100, 85);
};

} // namespace game
