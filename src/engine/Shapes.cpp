/*
 * Turns rounded rectangles and pen strokes into point lists for the painter. RoundedShape computes
 * its outline once, at construction, and only fills it afterwards. Polyline gathers strokes as
 * moveTo() and lineTo() are called, and each keeps the pen that was set when it began.
 */
#include "engine/Shapes.h"

#include "engine/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

std::vector<Point> roundedOutline(const Rect& area, double radius) {
    if (area.empty())
        return {};
    // The comparison also turns a negative or NaN radius into 0. An area of 100 by 40 cuts a
    // radius of 30 down to 20.
    radius = radius > 0 ? std::min({radius, area.width / 2, area.height / 2}) : 0;
    const double left = area.x + radius, right = area.right() - radius;
    const double top = area.y + radius, bottom = area.bottom() - radius;
    // The order must match the angles below: corner 0 sweeps from 0 to 90 degrees, which is the
    // bottom right because y grows downwards.
    const Point centres[] = {{right, bottom}, {left, bottom}, {left, top}, {right, top}};
    // Enough chords to stay within a tenth of a unit of the arc.
    const int chords = 1 + static_cast<int>(2 * std::sqrt(std::min(radius, stageWidth)));

    std::vector<Point> outline;
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends of each arc are included, so the straight sides arise between one corner's
        // last point and the next one's first. With a radius of 0 the steps coincide, and one
        // point for each corner is left.
        for (int step = 0; step <= chords; ++step) {
            const double angle = (corner + static_cast<double>(step) / chords) * std::numbers::pi / 2;
            const Point point = centres[corner] + Point{std::cos(angle), std::sin(angle)} * radius;
            // Arcs may meet, and an edge of no length has no direction.
            const auto apart = [&](Point other) {
                return std::hypot(point.x - other.x, point.y - other.y) > 1e-6;
            };
            // Comparing with the front as well drops a last point that would close the outline
            // onto its start, as on a disc.
            if (outline.empty() || (apart(outline.back()) && apart(outline.front())))
                outline.push_back(point);
        }
    }
    return outline;
}

RoundedShape::RoundedShape(double width, double height, double radius, Color color)
    : area_{0, 0, width, height}, color_(color), outline_(roundedOutline(area_, radius)) {}

void RoundedShape::draw(Painter& painter, const Placement& placement) const {
    if (!outline_.empty())
        painter.fill(outline_, placement, color_);
}

Polyline& Polyline::pen(double width, Color color, double alpha) {
    pen_ = {width, color, alpha};
    return *this;
}

Polyline& Polyline::moveTo(double x, double y) {
    strokes_.push_back({pen_, {{x, y}}});
    return *this;
}

Polyline& Polyline::lineTo(double x, double y) {
    // A line without a start begins at the origin.
    if (strokes_.empty())
        moveTo(0, 0);
    strokes_.back().points.push_back({x, y});
    return *this;
}

void Polyline::draw(Painter& painter, const Placement& placement) const {
    // A stroke that was only moved to has one point and is skipped. The alphas multiply: a pen of
    // 0.5 on a node at 0.5 draws at 0.25.
    for (const auto& [pen, points] : strokes_)
        if (points.size() > 1)
            painter.stroke(points, pen.width, {placement.matrix, placement.alpha * pen.alpha}, pen.color);
}

} // namespace engine
