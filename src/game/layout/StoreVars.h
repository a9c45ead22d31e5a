/*
 * Lays out the chip store as compile-time constants: the popup's frame, one row of an offer with
 * its pictures and texts, and the heading over the discounts. Whoever draws the rows adds the same
 * multiple of the row distance to each Y of a row, and leaves the X as it is.
 */
#pragma once

#include "game/layout/Metric.h"

namespace game {

/// What stands on a row is given for the first; each further one is `chipsDistance` lower.
struct StoreVars {
    // The frame
    /// The spinner's centre.
    static constexpr Metric loadereeX = across(638), loadereeY = down(444);

    static constexpr Metric popupBaseX = across(158), popupBaseY = down(60);
    static constexpr Metric homeBtnX = across(1048), homeBtnY = down(75);
    static constexpr Metric buyChipsX = across(490), buyChipsY = down(625);

    // A row's pictures
    static constexpr Metric chipsDistance = down(71);
    // The first row's top, from which the others follow: 180, 251, 322 and so on. Six rows end at
    // 606, above `buyChipsY` at 625; a seventh would run past it.
    static constexpr Metric pack1X = across(200), pack1Y = down(180);
    static constexpr Metric chipsImageX = across(378), chipsImageY = down(184);
    static constexpr Metric arrowImageX = across(580), arrowImageY = down(197);
    static constexpr Metric discountBaseImageX = across(770), discountBaseImageY = down(191);

    // A row's texts
    static constexpr Metric packNameTxtX = across(220), packNameTxtY = down(201);
    static constexpr Metric packNameTxtWidth = across(105), packNameTxtHeight = down(25);
    // `iPad2` and `iPad3` have their own font sizes here, unlike the row's other texts, so a new
    // size has to be entered three times.
    static constexpr Metric packNameTxtSize = down(20).on(Profile::iPad2, 20).on(Profile::iPad3, 42);

    static constexpr Metric packValueTxtX = across(424), packValueTxtY = down(199);
    static constexpr Metric packValueTxtWidth = across(145), packValueTxtHeight = down(30);
    static constexpr Metric packValueTxtSize = down(25);

    static constexpr Metric packOrgCostTxtX = across(650), packOrgCostTxtY = down(199);
    static constexpr Metric packOrgCostTxtWidth = across(100), packOrgCostTxtHeight = down(30);
    static constexpr Metric packOrgCostTxtSize = down(25);

    static constexpr Metric packDiscountTxtX = across(789), packDiscountTxtY = down(199);
    static constexpr Metric packDiscountTxtWidth = across(70), packDiscountTxtHeight = down(30);
    static constexpr Metric packDiscountTxtSize = down(25);

    static constexpr Metric packActCostTxtX = across(903), packActCostTxtY = down(199);
    static constexpr Metric packActCostTxtWidth = across(100), packActCostTxtHeight = down(30);
    static constexpr Metric packActCostTxtSize = down(25);

    static constexpr Metric currencyTxtX = across(970), currencyTxtY = down(199);
    static constexpr Metric currencyTxtWidth = across(100), currencyTxtHeight = down(30);
    static constexpr Metric currencyTxtSize = down(25);

    // The heading of the discounts
    static constexpr Metric discountFrameX = across(758), discountFrameY = down(144);
    // The heading stands 36 units above the first row and takes no row distance. Its text shares
    // the X of `discountBaseImageX`, 770, which keeps it in line with the pictures below.
    static constexpr Metric frameTxtX = across(770), frameTxtY = down(147);
    static constexpr Metric frameTxtWidth = across(100), frameTxtHeight = down(30);
    static constexpr Metric frameTxtSize = down(25);
};

} // namespace game
