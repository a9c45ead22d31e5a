/*
 * Holds seven routes for a ball as lists of corner points, each in travelling order from the
 * launch to an end point. The points on the way come from `spot`, while the launch and the ends
 * are set per profile, some by hand and some derived from the first pit by `inPit`. Everything is
 * worked out at compile time, and a constant has to be declared before the ones that use it.
 */
#pragma once

#include "game/layout/VozizEdirive2Vars.h"

namespace game {

/// Where the ball's corner turns on its way from the pump's nozzle. The first six paths end in the pit
/// of their number, the seventh below the field.
struct PinballPaths {
    static constexpr auto spot = VozizEdirive2Vars::spot;

    static constexpr Spot launch{{962, 1924, 907, 1814, 900, 988, 1210}, {420, 840, 420, 840, 396, 396, 473}};
    static constexpr Spot top1{{962, 1924, 880, 1760, 883, 971, 1200}, {25, 50, 5, 10, 16, 16, 23}};
    // On iPad3 the x is 1940, not twice the iPad2 value, so it has to be changed separately.
    static constexpr Spot top2{{962, 1940, 880, 1760, 883, 971, 1190}, down(11)};

    static constexpr Spot end1{{115, 230, 167, 334, 120, 208, 147}, {215, 430, 153, 306, 140, 140, 196}};
    /// The end of a path on "AndroidP". Elsewhere the ball lies in that pit, counted from 1, as in the first.
    static constexpr auto inPit = [](std::size_t number, double x, double y) {
        // `number` counts from 1, and 0 would wrap round to a huge index. This is a lambda because
        // a static member function could not be called in the initialisers of its own class's
        // constants.
        const Spot &pit = VozizEdirive2Vars::pits[number - 1].glow, &first = VozizEdirive2Vars::pit1;
        Spot end;
        for (std::size_t index = 0; index < profileNames.size(); ++index) {
            // Adds the ball's offset from the first pit, `end1` less `pit1`, to this pit's corner.
            // Moving `end1` therefore also moves the ends in pits 2, 3, 4 and 6 on the other
            // profiles.
            end.x.values[index] = pit.x.values[index] + end1.x.values[index] - first.x.values[index];
            end.y.values[index] = pit.y.values[index] + end1.y.values[index] - first.y.values[index];
        }
        // iPhone1 takes its x from iPhone2 less 88, half the difference between their stage widths
        // of 1136 and 960. AndroidP drops the derived point for the one passed in.
        return Spot{end.x.on(Profile::iPhone1, end.x(Profile::iPhone2) - 88).on(Profile::AndroidP, x),
                    end.y.on(Profile::AndroidP, y)};
    };
    static constexpr Spot end2 = inPit(2, 967, 190);
    static constexpr Spot end3 = inPit(3, 367, 360);
    static constexpr Spot end4 = inPit(4, 745, 360);
    // Written out in full: the iPhones differ by 98 here, where `inPit` would make it 88.
    static constexpr Spot end5{{117, 234, 165, 330, 120, 218, 145}, {574, 1148, 445, 890, 464, 552, 537}};
    static constexpr Spot end6 = inPit(6, 964, 540);
    // Each y is greater than its profile's stage height, such as 800 against 720 on AndroidP, so
    // the ball ends out of view.
    static constexpr Spot end7{{450, 900, 440, 880, 400, 488, 532}, {780, 1560, 700, 1400, 700, 700, 800}};

    // The length is deduced, and every element must be a `Spot`. The lists hold 9, 10 or 11 points
    // and so differ in type, which rules out a plain array of them.
    static constexpr std::array arr1{launch,         top1,           spot(957, 28),
                                     spot(740, 202), spot(116, 103), spot(145, 112),
                                     spot(111, 176), spot(171, 200), end1};
    static constexpr std::array arr2{launch,          top2,           spot(704, 36),
                                     spot(605, 61),   spot(940, 101), spot(917, 172),
                                     spot(1014, 172), spot(988, 197), end2};
    static constexpr std::array arr3{launch,
                                     spot(1184, 15),
                                     spot(986, 41),
                                     spot(715, 34),
                                     spot(710, 227),
                                     spot(555, 117),
                                     spot(520, 227),
                                     spot(390, 267),
                                     spot(404, 340),
                                     spot(335, 357),
                                     end3};
    // The order is the route, not a sort by height: the ball also rises, as from 207 to 105 here.
    static constexpr std::array arr4{launch,
                                     spot(1197, 15),
                                     spot(955, 31),
                                     spot(712, 34),
                                     spot(740, 207),
                                     spot(584, 105),
                                     spot(610, 260),
                                     spot(714, 258),
                                     spot(700, 311),
                                     spot(765, 271),
                                     end4};
    static constexpr std::array arr5{
        launch,         spot(1197, 21), spot(728, 27),  spot(602, 264), spot(640, 346),
        spot(501, 447), spot(390, 432), spot(388, 522), spot(157, 455), end5};
    static constexpr std::array arr6{launch,
                                     spot(1197, 11),
                                     spot(670, 27),
                                     spot(592, 104),
                                     spot(710, 255),
                                     spot(565, 307),
                                     spot(672, 402),
                                     spot(722, 522),
                                     spot(955, 455),
                                     spot(938, 536),
                                     end6};
    // Starts at its own point, 1208, 469, instead of `launch`, so a change to `launch` does not
    // reach this path.
    static constexpr std::array arr7{spot(1208, 469), spot(1197, 18), spot(712, 27),
                                     spot(595, 297),  spot(652, 371), spot(595, 435),
                                     spot(640, 560),  spot(569, 637), end7};
};

} // namespace game
