#pragma once

#include "game/layout/Metric.h"

namespace game {

/// Where the paylines, their win boxes and their number buttons lie; the same in every room. Lines count
/// from 1 to 20 and reel rows from 0 (top) to 2; any other has no value.
struct PaylineGeometry {
    static constexpr int lineCount = 20, linesPerSide = 10;

    static constexpr Metric distanceBWreels = down(162).pads(150).tabs(121);
    static constexpr Metric paylineCol = across(168);
    static constexpr Metric lineThickness = down(5);
    static constexpr Metric boxThickness = down(8);
    static constexpr Metric plineX = across(225), plineEndX = across(1058);
    static constexpr Metric plinenoRightX = across(1124.05);

    /// The height at which a line starts and ends.
    static constexpr Metric plineY(int line) {
        constexpr std::array<double, lineCount> heights{355, 162, 500, 114, 550, 260, 403, 210, 452, 307,
                                                        307, 162, 500, 210, 452, 258, 403, 114, 549, 355};
        return heightAt(heights, line - 1);
    }

    static constexpr Metric plinenoX(int line) { return line <= linesPerSide ? across(110) : plinenoRightX; }

    static constexpr Metric plinenoY(int line) {
        constexpr std::array<double, lineCount> heights{340.65, 150,    486,    100,    534.5, 243.9, 388.95,
                                                        195.55, 437.25, 292.25, 292.25, 150,   486,   195.55,
                                                        437.25, 243.9,  388.95, 100,    534.5, 340.65};
        return heightAt(heights, line - 1);
    }

    /// The height of a line's vertex over a row. A line that starts near the row's centre runs level through
    /// it, which keeps the lines that share the row apart.
    static constexpr Metric elementCenterY(int row, double startY) {
        constexpr double reach = distanceBWreels / 3;
        Metric vertex = heightAt(std::array<double, 3>{185, 340, 495}, row);
        for (double& centre : vertex.values)
            if (!(startY - centre > reach || centre - startY > reach))
                centre = startY;
        return vertex;
    }

    static constexpr Metric elementCenterBoxY(int row) {
        return heightAt(std::array<double, 3>{185, 350, 510}, row);
    }

private:
    template <std::size_t Count>
    static constexpr Metric heightAt(const std::array<double, Count>& heights, int index) {
        const auto place = static_cast<std::size_t>(index);
        return place < Count ? down(heights[place]) : Metric{};
    }
};

} // namespace game
