/*
 * Gives the places, sizes and scales of a slot machine's screen as compile-time constants, so
 * there is no state and no order of calls. Each `Metric` carries one measure for the various
 * device profiles: `across` starts the horizontal places, `down` the vertical ones, and chained
 * calls replace the number for single profiles. The numbers lie on a plan whose middle is 640,
 * 360, hence 1280 by 720. The places of the paylines come in through the base struct, so callers
 * reach both under one name.
 */
#pragma once

#include "game/layout/Metric.h"
#include "game/layout/PaylineGeometry.h"

namespace game {

/// The machine's screen. Other screens take their loading views and a few places from it. A row that
/// differs by room is a function of the room's name; a room that it does not know is laid out like the first.
struct Slots1GamescreenVars : PaylineGeometry {
    // Loading view and popups
    static constexpr Metric screenMiddleX = across(640), screenMiddleY = down(360);
    static constexpr Metric loaderX = across(640), loaderY = down(360);
    static constexpr Metric loadProgressBarX = across(300), loadProgressBarY = down(620);
    static constexpr Metric levelUpX = across(0).tabs(-30), levelUpY = down(0);
    static constexpr Metric settingPopupX = across(60), settingPopupY = down(80);
    static constexpr Metric snowFlakesX = across(230).on(Profile::iPad2, 512).on(Profile::iPad3, 490);
    // The same 230 as `snowFlakesX` but without its two iPad exceptions, so the one cannot stand
    // in for the other there.
    static constexpr Metric particleStartX = across(230);

    // Background and frame
    static constexpr Metric Bg_topX = across(0), Bg_topY = down(0);
    static constexpr Metric Bg_middleX = across(0), Bg_bottomX = across(0);
    static constexpr Metric topbarX = across(0);
    // A negative number starts the bar above the stage's upper edge; on `iPad3` alone it starts at
    // the edge itself.
    static constexpr Metric topbarY = down(-70).on(Profile::iPad2, -82).on(Profile::iPad3, 0);
    static constexpr Metric bottombarX = across(0), bottombarY = down(590);

    static constexpr Metric Bg_middleY(std::string_view room) {
        return down(room == "DiredozAzuro" ? 98 : 99);
    }
    // From one start to the next the middle band spans 98 to 583 in `DiredozAzuro`, 485 units, and
    // 99 to 580 elsewhere, 481 units. A change here therefore has to be checked against
    // `Bg_middleY`.
    static constexpr Metric Bg_bottomY(std::string_view room) {
        return down(room == "DiredozAzuro" ? 583 : 580);
    }
    // Rooms with a full-width base start at the stage's left edge; in the others the base starts
    // at 224, four units before the first reel column at 228.
    static constexpr Metric reelbaseX(std::string_view room) {
        const bool fullWidth = room == "ZozudUdizo" || room == "DiredozAzuro" || room == "VavodIduzOraro" ||
                               room == "DoririRaruz";
        return across(fullWidth ? 0 : 224);
    }
    // The rooms are not grouped as in `reelbaseX`: `VavodIduzOraro` has a full-width base but
    // keeps the common height of 99. The -200 belongs to the room whose base `reelbaseScaleY`
    // stretches by 1.9, so the two numbers have to be tuned together.
    static constexpr Metric reelbaseY(std::string_view room) {
        if (room == "DiredozAzuro")
            return down(-200);
        return down(room == "ZozudUdizo" || room == "DoririRaruz" ? 0 : 99);
    }
    // A factor and no length, hence `everywhere` instead of `down`. `DiredozAzuro` differs from 1
    // on every profile, `DoririRaruz` only on `iPad3`.
    static constexpr Metric reelbaseScaleY(std::string_view room) {
        if (room == "DoririRaruz")
            return everywhere(1).on(Profile::iPad3, 1.3);
        return everywhere(room == "DiredozAzuro" ? 1.9 : 1);
    }
    static constexpr Metric reelframeX(std::string_view /*room*/) { return across(0); }
    static constexpr Metric reelframeY(std::string_view /*room*/) { return down(0); }

    // Reels, from left to right
    static constexpr std::array reelColX{across(228), across(396), across(565), across(733), across(898)};
    // One height for the five columns, whose gaps are uneven: 168, 169, 168 and 165. Take a column
    // from `reelColX` by index; with a fixed step of 168 the last would come out at 900 and not
    // 898.
    static constexpr Metric reelColY = down(420);
    static constexpr Metric iphoneReelOffset = kept(65, 0).phones(45);
    static constexpr Metric bounceWheels = kept(230, 80).phones(80);
    static constexpr Metric sizeBWreels = down(154).on(Profile::iPad2, 142).on(Profile::iPad3, 248);
    static constexpr Metric scatterBob = everywhere(15).on(Profile::iPad3, 30);

    // Top bar
    static constexpr Metric homebtnX = across(8), homebtnY = down(3.25);
    static constexpr Metric profilebaseX = across(82), profilebaseY = down(3.25);
    static constexpr Metric profilepicX = across(-230), profilepicY = down(228);
    static constexpr Metric profileFramepicX = across(-230), profileFramepicY = down(228);
    static constexpr Metric levelbaseX = across(344), levelbaseY = down(3.25);
    static constexpr Metric xpbarX = across(412), xpbarY = down(22);
    static constexpr Metric jackpotbaseX = across(646), jackpotbaseY = down(3.25);
    static constexpr Metric jackpoticonX = across(632), jackpoticonY = down(4);
    static constexpr Metric cashbaseX = across(924), cashbaseY = down(3.25);
    static constexpr Metric cashiconX = across(914), cashiconY = down(8);
    static constexpr Metric cashaddbutX = across(1140), cashaddbutY = down(7);
    static constexpr Metric settingiconX = across(1206), settingiconY = down(3.25);
    static constexpr Metric zuVirPickerBtnX = across(6), zuVirPickerBtnY = down(100);
    static constexpr Metric xpParticleOffset = down(2);
    static constexpr Metric xpFillInset = everywhere(6).on(Profile::iPad3, 12);
    // The text boxes of this bar are fitted between its pictures. The name runs from 106 to 316,
    // and the level base starts at 344; check such a sum against the next picture before widening
    // a box.
    static constexpr Metric playernameX = across(106), playernameY = down(16);
    static constexpr Metric playerNameSize = down(32);
    static constexpr Metric playerNameValWidth = across(210), playerNameValHeight = down(39);
    static constexpr Metric levelnoX = across(353), levelnoY = down(20);
    static constexpr Metric levelnoSize = down(32);
    static constexpr Metric levelValWidth = across(50), levelValHeight = down(39);
    static constexpr Metric xpX = across(420), xpY = down(23);
    static constexpr Metric xpSize = down(20);
    static constexpr Metric xpValWidth = across(184), xpValHeight = down(25);
    static constexpr Metric jackpotX = across(694), jackpotY = down(16);
    static constexpr Metric jackpotSize = down(32);
    static constexpr Metric jackpotValWidth = across(196), jackpotValHeight = down(39);
    static constexpr Metric cashlabelX = across(972), cashlabelY = down(16);
    static constexpr Metric cashlabelSize = down(32);
    // Starting at 972, the box ends at 1138, two units before the button at 1140, so it cannot
    // grow to the right.
    static constexpr Metric balanceValWidth = across(166), balanceValHeight = down(39);

    // Control bar
    static constexpr Metric linebaseX = across(10), linebaseY = down(599.9);
    // The buttons lie 57.5 below the bases. Line and bet are built alike: minus stands at the
    // base's X and add 110 further right, and the group at 10 repeats 226 units on, at 236.
    static constexpr Metric lineminusX = across(10), lineminusY = down(657.4);
    static constexpr Metric lineaddX = across(120), lineaddY = down(657.4);
    static constexpr Metric betbaseX = across(236), betbaseY = down(599.9);
    static constexpr Metric betminusX = across(236), betminusY = down(657.4);
    static constexpr Metric betaddX = across(346), betaddY = down(657.4);
    static constexpr Metric totalbaseX = across(462), totalbaseY = down(599.9);
    static constexpr Metric paytablebuttX = across(462), paytablebuttY = down(657.4);
    static constexpr Metric winbaseX = across(761), winbaseY = down(599.9);
    static constexpr Metric gambleBtnX = across(761), gambleBtnY = down(657.4);
    static constexpr Metric winShineMcX = across(747.6), winShineMcY = down(586.9);
    static constexpr Metric maxbutX = across(981), maxbutY = down(599.9);
    static constexpr Metric spinbutX = across(1120), spinbutY = down(580.2);
    // The labels of line, bet and total start 6 units right of their base and 10.5 below it: 10
    // gives 16, and 599.9 gives 610.4.
    static constexpr Metric linelabelX = across(16), linelabelY = down(610.4);
    static constexpr Metric linelabelSize = down(32);
    // From 16 these 104 units end at 120, exactly where `lineaddX` starts; the bet label likewise
    // ends at 346, at `betaddX`.
    static constexpr Metric linelabelWidth = across(104), linelabelHeight = down(39);
    static constexpr Metric linevalueX = across(126), linevalueY = down(610.4);
    static constexpr Metric linevalueSize = down(32);
    static constexpr Metric nLineValWidth = across(88), nLineValHeight = down(39);
    static constexpr Metric betlabelX = across(242), betlabelY = down(610.4);
    static constexpr Metric betlabelSize = down(32);
    static constexpr Metric betPlineWidth = across(104), betPlineHeight = down(39);
    static constexpr Metric betamtX = across(352), betamtY = down(610.4);
    static constexpr Metric betamtSize = down(32);
    static constexpr Metric betPlineValWidth = across(88), betPlineValHeight = down(39);
    static constexpr Metric totallabelX = across(468), totallabelY = down(610.4);
    static constexpr Metric totallabelSize = down(32);
    static constexpr Metric totalBetWidth = across(146), totalBetHeight = down(39);
    static constexpr Metric totalamtX = across(620), totalamtY = down(610.4);
    static constexpr Metric totalamtSize = down(32);
    static constexpr Metric totalBetValWidth = across(118), totalBetValHeight = down(39);
    static constexpr Metric winamtX = across(773), winamtY = down(606);
    static constexpr Metric winamtSize = down(43);
    static constexpr Metric winTxtWidth = across(186), winTxtHeight = down(52);

    // The message of a winning line
    static constexpr Metric paylineBoardX = across(411), paylineBoardY = down(579);
    static constexpr Metric payPerLineX = across(431), payPerLineY = down(577);
    static constexpr Metric payPerLineSize = down(20);
    static constexpr Metric payPerLineWidth = across(420), payPerLineHeight = down(26);

    // Letter shows, and the texts inside the popups that slide out of the spin button
    static constexpr Metric freeSpinAnimX = across(0).tabs(70), freeSpinAnimY = down(0);
    static constexpr Metric bonusAnimX = across(0).tabs(70), bonusAnimY = down(0);
    // One factor for each of seven profiles, in the order that `Metric` keeps them, so an entry
    // must not change its position. The third and fourth shrink the show.
    static constexpr Metric freeSpinScaleX{1, 1, 0.8, 0.8, 1, 1, 1};
    static constexpr Metric freeSpinScaleY{1, 1, 0.795, 0.795, 1, 1, 1};
    // Taken from the free spins' factors, so a change there reaches the bonus show too. The line
    // has to stay below them, because a class constant can use only those declared before it.
    static constexpr Metric bonusAnimScaleX = freeSpinScaleX, bonusAnimScaleY = freeSpinScaleY;
    static constexpr Metric bonusGameX = across(12), bonusGameY = down(28);
    static constexpr Metric bonusGameSize = down(36);
    static constexpr Metric bonusGameWidth = across(122), bonusGameHeight = down(100);
    static constexpr Metric freeSpinNoWidth = across(130), freeSpinNoHeight = down(72);
    static constexpr Metric freeSpinNoSize = down(60);
    static constexpr Metric freeSpinWidth = across(106), freeSpinHeight = down(64);
    static constexpr Metric freeSpinSize = down(30);
};

} // namespace game
