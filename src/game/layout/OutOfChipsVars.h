#pragma once

#include "game/layout/Metric.h"

namespace game {

class OutOfChipsVars {
    /// The narrower stages have the content 88 further left, at the same heights and sizes.
    static constexpr auto x = [](double value) {
        return Metric()
            .on(Profile::AndroidP, value)
            .phonesAlike()
            .pads(value - 88)
            .on(Profile::iPhone1, value - 88);
    };
    static constexpr auto same = [](double value) {
        return Metric().on(Profile::AndroidP, value).phonesAlike().pads(value);
    };

public:
    /// The popup on the stage. The rest is in the popup's own coordinates.
    static constexpr Metric globalX = same(42).tabs(0), globalY = same(0).tabs(0);

    static constexpr Metric popupBodyX = x(253.5), popupBodyY = same(82);
    static constexpr Metric buyNowX = x(441.5), buyNowY = same(535);
    static constexpr Metric closeX = x(881), closeY = same(271);
    static constexpr Metric offerBaseX = x(784.5), offerBaseY = same(98.5);

    static constexpr Metric popupTitleX = x(474.5), popupTitleY = same(196.5);
    static constexpr Metric popupTitleWidth = same(255), popupTitleHeight = same(81.5),
                            popupTitleSize = same(65);

    static constexpr Metric offerAmtX = x(808.5), offerAmtY = same(117.5);
    static constexpr Metric offerAmtWidth = same(90), offerAmtHeight = same(75.5), offerAmtSize = same(60);

    static constexpr Metric freeTxtX = x(818.5), freeTxtY = same(177.5);
    static constexpr Metric freeTxtWidth = same(73), freeTxtHeight = same(51), freeTxtSize = same(40);

    static constexpr Metric popupMsgX = x(489.5), popupMsgY = same(337.5);
    static constexpr Metric popupMsgWidth = same(324), popupMsgHeight = same(127), popupMsgSize = same(25);
};

} // namespace game
