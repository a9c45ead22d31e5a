#pragma once

#include "game/layout/Metric.h"

namespace game {

struct CandyFactoryVars {
    /// A row with its "iPad2" value. The game is not laid out for the iPhones.
    static constexpr auto padsOnly = [](Metric row, double pad) { return row.pads(pad).phones(none); };
    /// The same for what the iPhones park at one number, whatever it measures.
    static constexpr auto parked = [](Metric row, double pad) {
        return row.pads(pad).on(Profile::iPhone1, 800).on(Profile::iPhone2, 1600);
    };

    // Card and machine
    static constexpr Metric bingoCardX = parked(across(366), 300), bingoCardY = parked(down(164), 210);
    static constexpr Metric candyMachineX = parked(across(900), 740), candyMachineY = parked(down(14), 120);

    /// By column.
    static constexpr std::array numTxtX{padsOnly(across(412), 316), padsOnly(across(558), 450),
                                        padsOnly(across(704), 580)};
    static constexpr Metric numTxtY = padsOnly(down(206), 215);
    static constexpr Metric numTxtOffsetY = padsOnly(down(146), 130);

    // Patterns and button
    static constexpr Metric patternButtonsX = padsOnly(across(58), 25);
    static constexpr Metric patternButtonsY = padsOnly(down(238), 260);
    static constexpr Metric patternButtonsOffsetX = padsOnly(across(90), 75);

    static constexpr Metric readyBtnX = padsOnly(across(1038), 835), readyBtnY = padsOnly(down(378), 405);
    static constexpr Metric readyBtnScale = everywhere(0.55);

    // Prize rows and their arrow
    static constexpr Metric winLevelX = parked(across(90), 40);
    /// By prize row.
    static constexpr std::array winLevelY{
        parked(down(340), 370), parked(down(384), 400), parked(down(428), 430), parked(down(472), 460),
        parked(down(516), 490), parked(down(560), 520), parked(down(604), 550)};
    static constexpr Metric winLevelWidth = parked(across(226), 200), winLevelHeight = parked(down(38), 30);
    static constexpr Metric winLevelSize = parked(down(28), 30);
    static constexpr Metric arrowOffsetX = padsOnly(across(44), 20), arrowOffsetY = padsOnly(down(44), 30);

    // Called candies
    static constexpr Metric bingoBallRolloutX = parked(across(1047), 845);
    static constexpr Metric bingoBallRolloutY = parked(down(484), 495);
    static constexpr Metric bingoBallRollout = parked(down(68), 50);
    static constexpr Metric trashIt = parked(down(760), 800);
};

} // namespace game
