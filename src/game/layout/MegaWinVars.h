#pragma once

#include "game/layout/Metric.h"

namespace game {

/// The jackpot show and the mega-win show.
struct MegaWinVars {
    /// The shows keep their size on every stage and only move with its centre.
    static constexpr auto x = [](double value) { return centred(value, 80); };
    static constexpr auto y = [](double value) { return kept(value).pads(value + 24).tabs(value - 6); };

    // Jackpot
    static constexpr Metric jackpotBannerX = x(305), jackpotBannerY = y(116.35);
    static constexpr Metric jackpotAmountX = x(538), jackpotAmountY = y(458).on(Profile::iPhone1, 460);

    // Mega win
    /// The corner of the unturned halo.
    static constexpr Metric rayMegaX = x(268), rayMegaY = y(-102.45);
    static constexpr Metric megaWinBannerX = x(363), megaWinBannerY = y(130);
    static constexpr Metric megaWinLightsX = centred(360, 79), megaWinLightsY = y(131);
    static constexpr Metric megaWinTitleX = x(405), megaWinTitleY = y(184);
    static constexpr Metric megaWinAmountX = x(536), megaWinAmountY = y(485);

    // The amount of either show
    static constexpr Metric megaWinAmountWidth = kept(210).noTabs(), megaWinAmountHeight = kept(55).noTabs();
    static constexpr Metric megaWinAmontSize = kept(50).noTabs();
};

} // namespace game
