/*
 * Checks rules that hold across many layout tables rather than single coordinates. Functions that
 * make a Metric must double the double-density tablets, a place must shift between two profiles by
 * its table's amount, and a slot out of range must have no value. The pinball's paths must end at
 * their pits. Comparing profiles with each other brings out a wrong number in one of them even
 * where the place looks plausible by itself.
 */
#include "game/layout/FriendsToReelVars.h"
#include "game/layout/GiftPopupVars.h"
#include "game/layout/LeaderboardVars.h"
#include "game/layout/LetterShowVars.h"
#include "game/layout/LevelUpPopupVars.h"
#include "game/layout/LobbyScreenVars.h"
#include "game/layout/MegaWinVars.h"
#include "game/layout/MiniGameWinVars.h"
#include "game/layout/OutOfChipsVars.h"
#include "game/layout/PaytableVars.h"
#include "game/layout/PinballPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>

namespace game {
namespace {

using enum Profile;

TEST(Profiles, EveryMakerDoublesTheDoubleDensityTablets) {
    // Includes a two-argument kept and a sum made with plus, since combined rows have to double
    // like simple ones.
    for (const Metric& row : {across(300), down(300), phoneX(300), phoneY(300), kept(300), kept(300, 200),
                              wideStageX(300, 2), centred(300), down(300).plus(kept(7))}) {
        EXPECT_DOUBLE_EQ(row(iPad3), 2 * row(iPad2));
        EXPECT_DOUBLE_EQ(row(iPad3Tab), 2 * row(iPad2Tab));
    }
}

TEST(Profiles, APlaceMovesByItsTablesShiftFromOneProfileToAnother) {
    // The shift is the value for "to" minus the value for "from". The level-up closeBtnX lies 88
    // further right on iPhone2 than on iPhone1, and 0 marks a place that both profiles share.
    const struct {
        const char* name;
        Metric row;
        Profile from, to;
        double shift;
    } cases[] = {
        {"level-up", LevelUpPopupVars::closeBtnX, iPhone1, iPhone2, 88},
        {"level-up", LevelUpPopupVars::closeBtnX, iPhone2, AndroidP, 70},
        {"level-up", LevelUpPopupVars::closeBtnX, iPhone1, iPad2Tab, 0},
        {"bonus result", MiniGameWinVars::titleX, iPad2, iPhone1, -30},
        {"letter", BigWinVars::letters[3][1].x, iPhone1, iPhone2, 88},
        {"mega win", MegaWinVars::megaWinTitleX, iPhone1, AndroidP, 168},
        {"mega win", MegaWinVars::megaWinTitleY, iPad2, iPad2Tab, -30},
        {"out of chips", OutOfChipsVars::buyNowX, iPad2, AndroidP, 88},
        {"out of chips", OutOfChipsVars::buyNowX, iPhone2, AndroidP, 0},
        {"gifts", GiftPopupVars::sendAllBtnX, iPhone2, AndroidP, 2},
        {"gifts", GiftPopupVars::sendAllBtnX, iPad2, iPad2Tab, 0},
        {"search field", GiftPopupVars::searchTxtX, iPhone1, iPhone2, 88},
        {"picker", FriendsToReelVars::homeBtnX, iPhone2, AndroidP, 72},
        {"picker", FriendsToReelVars::homeBtnY, iPhone2, AndroidP, 60},
        {"pay table", PaytableVars::wildTxtX, iPhone1, AndroidP, 0},
        {"leaderboard", LeaderboardVars::pointsX, iPhone1, iPhone2, 0},
    };
    // The tolerance absorbs floating-point rounding in the subtraction.
    for (const auto& [name, row, from, to, shift] : cases)
        EXPECT_NEAR(row(to) - row(from), shift, 1e-9) << name << ", " << nameOf(from) << " to " << nameOf(to);
}

TEST(Profiles, APositionOrSlotOutsideItsRangeHasNoValue) {
    // Slot 0 lies below both symbol tables, 13 above the pay table's and 14 above the picker's.
    // All seven values are looked at, so no profile may answer for such a slot.
    for (const Metric& row :
         {LobbyScreenVars::iconRoomX("8"), LobbyScreenVars::lockLablesY(""), PaytableVars::symbolImgX(13),
          PaytableVars::symbolImgY(0), FriendsToReelVars::symbolImgX(14), FriendsToReelVars::symbolImgY(0)})
        for (double value : row.values)
            EXPECT_TRUE(std::isnan(value));
}

TEST(Profiles, ThePinballsPathsEndInTheirPitsOnEveryField) {
    using Paths = PinballPaths;
    // In the order of the pits, so that paths[index] leads to pits[index]. The loop below is
    // bounded by the pits, so this array must have at least as many entries.
    const std::span<const Spot> paths[]{Paths::arr1, Paths::arr2, Paths::arr3,
                                        Paths::arr4, Paths::arr5, Paths::arr6};
    const auto& pits = VozizEdirive2Vars::pits;
    for (Profile profile : {iPad2, iPad2Tab, iPhone1, AndroidP})
        for (std::size_t index = 1; index < pits.size(); ++index) {
            SCOPED_TRACE(testing::Message() << nameOf(profile) << ", pit " << index + 1);
            const Spot &end = paths[index].back(), &pit = pits[index].glow;
            // A path's end and its pit's glow need not share the same point. The distance between
            // end1 and the first glow is taken as the norm, and the other paths must keep it
            // within 5.
            EXPECT_NEAR(end.x(profile) - pit.x(profile), Paths::end1.x(profile) - pits[0].glow.x(profile), 5);
            EXPECT_NEAR(end.y(profile) - pit.y(profile), Paths::end1.y(profile) - pits[0].glow.y(profile), 5);
            // The seventh end lies lower on the field than these pits.
            EXPECT_GT(Paths::end7.y(profile), pit.y(profile));
        }
}

} // namespace
} // namespace game
