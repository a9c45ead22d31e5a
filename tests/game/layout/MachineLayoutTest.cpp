/*
 * Pins down the layout tables of the slot machine, its paylines and its shows. A Metric holds
 * seven values, one for each profile, and can be read by profile, by the profile's name or as a
 * whole through values. Where a table has no answer, be it for an unknown name, line, row or
 * profile, the value is NaN; since NaN equals nothing, not even itself, those checks use isnan.
 */
#include "game/layout/FreeSpinVars.h"
#include "game/layout/MegaWinVars.h"
#include "game/layout/Slots1GamescreenVars.h"
#include "game/layout/VaDizUvozeVars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace game {
namespace {

using Vars = Slots1GamescreenVars;
using enum Profile;

// Lists one side's lines, beginning with firstLine, from the smallest button y to the largest. The
// buttons do not stand in the order of their numbers, so the lines are sorted by position. The
// projection names double as its result to turn each Metric into one comparable number.
std::vector<int> buttonsFromTheTop(int firstLine) {
    std::vector<int> lines(Vars::linesPerSide);
    std::iota(lines.begin(), lines.end(), firstLine);
    std::ranges::sort(lines, {}, [](int line) -> double { return Vars::plinenoY(line); });
    return lines;
}

TEST(MachineLayout, AnswersForEachProfileAndForNoOtherKey) {
    EXPECT_EQ(Vars::distanceBWreels("AndroidP"), 162);
    EXPECT_EQ(Vars::distanceBWreels("iPad2Tab"), 121);
    EXPECT_EQ(Vars::bounceWheels("iPhone2"), 80);
    EXPECT_EQ(Vars::screenMiddleX("iPhone2"), 568);
    EXPECT_EQ(Vars::spinbutY(iPad3), 2 * Vars::spinbutY(iPad2));
    // Names must match exactly: "androidp" has no value although "AndroidP" does.
    for (const char* key : {"androidp", ""})
        EXPECT_TRUE(std::isnan(Vars::distanceBWreels(key))) << key;
}

TEST(MachineLayout, PlacesTheBaseByRoomAndAnUnknownRoomLikeTheFirst) {
    // The last room is unknown to the tables and gets the same numbers as RedorizIriri, the first.
    const struct {
        const char* room;
        double baseX, baseY, middleY, bottomY;
    } cases[] = {{"RedorizIriri", 224, 99, 99, 580}, {"ZozudUdizo", 0, 0, 99, 580},
                 {"DiredozAzuro", 0, -200, 98, 583}, {"VaDizUvoze", 224, 99, 99, 580},
                 {"VavodIduzOraro", 0, 99, 99, 580}, {"DoririRaruz", 0, 0, 99, 580},
                 {"SomewhereNew", 224, 99, 99, 580}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.room);
        EXPECT_EQ(Vars::reelbaseX(expected.room)(AndroidP), expected.baseX);
        EXPECT_EQ(Vars::reelbaseY(expected.room)(AndroidP), expected.baseY);
        EXPECT_EQ(Vars::Bg_middleY(expected.room)(AndroidP), expected.middleY);
        EXPECT_EQ(Vars::Bg_bottomY(expected.room)(AndroidP), expected.bottomY);
    }
}

TEST(PaylineGeometry, ALineRunsLevelThroughARowWithinAThirdOfThePitch) {
    // A start close to the row's centre is kept as the vertex, so that the line runs level;
    // otherwise the line bends to the centre. Row 1 is centred at 340: a start at 394 is 54 away
    // and stays, while 394.5 gives 340. Rows count from 0 to 2, and for row 3 the start is kept.
    const struct {
        int row;
        double start, vertex;
    } cases[] = {{1, 355, 355}, {0, 355, 185},   {0, 114, 185}, {0, 162, 162},
                 {1, 394, 394}, {1, 394.5, 340}, {3, 200, 200}};
    for (const auto& [row, start, vertex] : cases)
        EXPECT_EQ(Vars::elementCenterY(row, start)(AndroidP), vertex) << row << " from " << start;
}

TEST(PaylineGeometry, EachLineStartsAtItsOwnButton) {
    EXPECT_EQ(buttonsFromTheTop(1), (std::vector{4, 2, 8, 6, 10, 1, 7, 9, 3, 5}));
    EXPECT_EQ(buttonsFromTheTop(11), (std::vector{18, 12, 14, 16, 11, 20, 17, 15, 13, 19}));
    for (int line = 1; line <= Vars::lineCount; ++line) {
        // A line's y is about 14 more than its button's, give or take 2.2.
        EXPECT_NEAR(Vars::plineY(line) - Vars::plinenoY(line), 14, 2.2) << line;
        // Buttons 1 to 10 stand left of where the lines start, 11 to 20 do not.
        EXPECT_EQ(Vars::plinenoX(line) < Vars::plineX, line <= 10) << line;
        EXPECT_NEAR(VaDizUvozeVars::plinenoX(line), Vars::plinenoX(line), 0.1) << line;
    }
}

TEST(PaylineGeometry, HasNoValueOutsideItsLinesAndRows) {
    // Tries the numbers next to the valid ones: lines run from 1 to 20, rows from 0 to 2.
    for (Metric row : {Vars::plineY(0), Vars::plineY(21), Vars::plinenoY(0), VaDizUvozeVars::plinenoY(21),
                       Vars::elementCenterBoxY(-1), Vars::elementCenterBoxY(3)})
        EXPECT_TRUE(std::isnan(row(AndroidP)));
}

TEST(ShowLayout, TheShowsMoveWithTheStageAndKeepTheirSize) {
    // The second and fourth values belong to the double-density tablets and are twice the ones
    // before them.
    EXPECT_EQ(MegaWinVars::megaWinAmountX.values, (std::array<double, 7>{398, 796, 368, 736, 368, 456, 536}));
    EXPECT_EQ(MegaWinVars::megaWinLightsX(iPhone1), 360 - 167);
    EXPECT_EQ(MegaWinVars::jackpotAmountY(iPhone1), 460);
    EXPECT_EQ(MegaWinVars::jackpotAmountY(iPhone2), 458);
    // If the largest y is negative, the rays lie above the stage's top edge in all seven profiles.
    EXPECT_LT(std::ranges::max(MegaWinVars::rayMegaY.values), 0);
    EXPECT_EQ(MegaWinVars::megaWinAmountWidth(iPad2), 210);
    EXPECT_TRUE(std::isnan(MegaWinVars::megaWinAmountWidth(iPad2Tab)));
}

TEST(ShowLayout, TheSlidingPopupsKeepToTheRightEdge) {
    // Compares two profiles instead of fixed places: on the wider iPhone2 the popups move right by
    // 160 and 158, while freeSpinX stays put.
    EXPECT_EQ(FreeSpinVars::rec1X(iPhone2) - FreeSpinVars::rec1X(iPhone1), 160);
    EXPECT_EQ(FreeSpinVars::freeSpinPopX(iPhone2) - FreeSpinVars::freeSpinPopX(iPhone1), 158);
    EXPECT_EQ(FreeSpinVars::freeSpinX(iPhone2), FreeSpinVars::freeSpinX(iPhone1));
    EXPECT_EQ(FreeSpinVars::freeSpinPopScaleX.values, (std::array<double, 7>{1, 1, 1, 1, 0.95, 0.95, 0.95}));
}

} // namespace
} // namespace game
