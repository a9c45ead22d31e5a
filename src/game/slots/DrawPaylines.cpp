/*
 * Works out the strokes of a payline and draws them twice, once as a shadow and once in colour.
 * The trace gives a winning reel two strokes, its box and the way out of that box, and the last
 * stroke then runs on through the reels without a box to the line's right end. Both passes use the
 * same strokes, so shadow and line differ just in offset and pen.
 */
#include "game/slots/DrawPaylines.h"

#include "game/layout/PaylineColors.h"
#include "game/layout/PaylineGeometry.h"

namespace game::DrawPaylines {

namespace {

using Vars = PaylineGeometry;

constexpr double column = Vars::paylineCol, thickness = Vars::lineThickness, inset = Vars::boxThickness;
constexpr int topRow = 0, bottomRow = rowCount - 1;

double cellLeft(int reel) {
    return Vars::plineX + column * reel;
}

Point vertex(int reel, int row, double startY) {
    return {cellLeft(reel) + column / 2, Vars::elementCenterY(row, startY)};
}

// Stops one inset short of the next cell, which leaves a gap between neighbouring boxes.
double boxRight(int reel) {
    return cellLeft(reel + 1) - inset;
}

std::vector<Point> box(int reel, int row) {
    const double left = cellLeft(reel), right = boxRight(reel);
    const double top = Vars::elementCenterBoxY(row) - column / 2, foot = top + column;
    // The last edge runs a little past the first, which closes the corner.
    return {{right, foot - 2 * inset},
            {left + inset / 2, foot - 2 * inset},
            {left + inset / 1.98, top},
            {right, top},
            {right, foot - 1.7 * inset}};
}

/// From a box's right edge; where the line leaps over the middle row, on to the near edge of the next cell.
std::vector<Point> wayOut(const Payline& rows, int reel, double startY) {
    // The points start at the box's right edge, at the height where the line crosses this row.
    const int row = rows[reel];
    std::vector<Point> way{{boxRight(reel), Vars::elementCenterY(row, startY)}};
    // On the last reel the row counts as its own successor, so no leap is found and nothing past
    // the end of the rows is read.
    const int next = reel + 1 < reelCount ? rows[reel + 1] : row;
    if (row == topRow && next == bottomRow)
        way.push_back(vertex(reel + 1, next, startY) - Point{0, column / 2 - thickness / 2});
    if (row == bottomRow && next == topRow)
        way.push_back(vertex(reel + 1, next, startY) + Point{0, column / 2 - 4 * thickness});
    return way;
}

// A stroke must hold at least one point, because the pen first moves to its front.
void draw(Polyline& shape, const Strokes& strokes, double offset) {
    for (const std::vector<Point>& stroke : strokes) {
        shape.moveTo(stroke.front().x + offset, stroke.front().y + offset);
        for (std::size_t index = 1; index < stroke.size(); ++index)
            shape.lineTo(stroke[index].x + offset, stroke[index].y + offset);
    }
}

} // namespace

// Needs `boxes` from 0 to `reelCount`. With 2 boxes the strokes are box, way out, box, way out,
// and the centres from reel 2 on join the second way out. With 0 boxes a single stroke starts at
// the left end, since the steps below extend the last stroke and need one to be there.
Strokes trace(const Payline& rows, int line, int boxes) {
    const double startY = Vars::plineY(line);
    Strokes strokes;
    if (boxes == 0)
        strokes.push_back({{Vars::plineX, startY}});
    for (int reel = 0; reel < boxes; ++reel) {
        strokes.push_back(box(reel, rows[reel]));
        strokes.push_back(wayOut(rows, reel, startY));
    }
    for (int reel = boxes; reel < reelCount; ++reel)
        strokes.back().push_back(vertex(reel, rows[reel], startY));
    // The line ends at the height at which it started, whatever row the last reel has.
    strokes.back().push_back({Vars::plineEndX, startY});
    return strokes;
}

Point frameCorner(int reel, int row) {
    return {cellLeft(reel) - 1.2 * inset, Vars::elementCenterBoxY(row) - column / 2 - 1.8 * inset};
}

Ref<Polyline> getPayline(const Payline& rows, int line, int boxes) {
    constexpr double shadowOffset = 3;
    const Strokes strokes = trace(rows, line, boxes);
    Ref<Polyline> shape = make<Polyline>();
    // The shadow goes first, so that the coloured line lies over it.
    draw(shape->pen(thickness, 0x000000, 0.5), strokes, shadowOffset);
    draw(shape->pen(thickness, paylineColors.at(line)), strokes, 0);
    return shape;
}

} // namespace game::DrawPaylines
