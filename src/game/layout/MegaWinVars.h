#pragma once

#include "game/layout/Metric.h"

namespace game {

namespace detail {
/// The shows keep their size on every stage and only move with its centre.
constexpr Metric showPlace(double value, double onPad) {
    return everywhere(value).pads(onPad).tabs(onPad - 30);
}
constexpr Metric showX(double value, double phoneShift = 168) {
    return showPlace(value, value - 138)
        .on(Profile::iPhone1, value - phoneShift)
        .on(Profile::iPhone2, value - phoneShift + 88);
}
constexpr Metric showY(double value) {
    return showPlace(value, value + 24);
}
constexpr Metric showSize(double value) {
    return everywhere(value).pads(value).noTabs();
}
} // namespace detail

/// The jackpot show and the mega-win show.
struct MegaWinVars {
    static constexpr Metric jackpotBannerX = detail::showX(305), jackpotBannerY = detail::showY(116.35);
    static constexpr Metric jackpotAmountX = detail::showX(538);
    static constexpr Metric jackpotAmountY = detail::showY(458).on(Profile::iPhone1, 460);

    /// The corner of the unturned halo.
    static constexpr Metric rayMegaX = detail::showX(268), rayMegaY = detail::showY(-102.45);
    static constexpr Metric megaWinBannerX = detail::showX(363), megaWinBannerY = detail::showY(130);
    static constexpr Metric megaWinLightsX = detail::showX(360, 167), megaWinLightsY = detail::showY(131);
    static constexpr Metric megaWinTitleX = detail::showX(405), megaWinTitleY = detail::showY(184);
    static constexpr Metric megaWinAmountX = detail::showX(536), megaWinAmountY = detail::showY(485);

    // The amount of either show
    static constexpr Metric megaWinAmountWidth = detail::showSize(210),
                            megaWinAmountHeight = detail::showSize(55);
    static constexpr Metric megaWinAmontSize = detail::showSize(50);
};

} // namespace game
