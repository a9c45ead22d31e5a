/*
 * Reads single values from the gift and friends popups' tables and checks that each profile gets
 * its own, with NaN where a tab profile has none.
 */
#include "game/layout/FriendsPopupVars.h"
#include "game/layout/GiftPopupVars.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

TEST(SocialLayout, RowsThatAreBuiltInStepsAnswerForEachProfile) {
    using Gifts = GiftPopupVars;
    using Friends = FriendsPopupVars;
    EXPECT_EQ(Gifts::tabY.values, (std::array<double, 7>{283, 566, 283, 566, 190, 190, 190}));
    EXPECT_EQ(Gifts::tabOffsetRow("iPad3"), 121);
    EXPECT_EQ(Gifts::sendAllBtnX("iPhone2") - Gifts::sendAllBtnX("iPhone1"), 88);
    EXPECT_EQ(Gifts::checkboxOffsetX("iPhone2"), 400);
    // Used without a profile, the metric stands for a number of its own, 55, which neither iPhone2
    // nor iPad3 shares.
    EXPECT_EQ(Friends::recOffsetX, 55.0);
    EXPECT_EQ(Friends::recOffsetX("iPhone2"), 10);
    EXPECT_EQ(Friends::recOffsetX("iPad3"), 20);
    EXPECT_TRUE(std::isnan(Gifts::tabOffsetRow("iPad2Tab")));
    EXPECT_TRUE(std::isnan(Friends::tabOffsetCol("iPad3Tab")));
}

} // namespace
} // namespace game
