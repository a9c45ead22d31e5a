/*
 * Builds outlines as lists of steps and makes moved or scaled copies of them. The building methods
 * append to `steps` and return the path itself, so calls chain; `arc` and the curve with one
 * control point read the last step to learn where they start. Each step carries three points
 * whatever its verb, which lets the transforms and `bounds` treat all steps alike.
 */
#include "kit/Path.h"

#include <algorithm>
#include <cmath>

namespace baker {

Point Point::polar(double distance, double degrees) const {
    return moved(distance * std::cos(radians(degrees)), distance * std::sin(radians(degrees)));
}

Path::Path(Rect rect) : Path(polygon({rect.at(0, 0), rect.at(1, 0), rect.at(1, 1), rect.at(0, 1)})) {}

Path& Path::move(Point to) {
    steps.push_back({Verb::move, to, to, to});
    return *this;
}

Path& Path::line(Point to) {
    // Turning a first line into a move lets `arc` and `polyline` begin a path without a special
    // case.
    steps.push_back({steps.empty() ? Verb::move : Verb::line, to, to, to});
    return *this;
}

Path& Path::curve(Point control1, Point control2, Point to) {
    steps.push_back({Verb::curve, to, control1, control2});
    return *this;
}

Path& Path::curve(Point control, Point to) {
    auto pulled = [&](Point end) {
        return Point{lerp(end.x, control.x, 2.0 / 3), lerp(end.y, control.y, 2.0 / 3)};
    };
    // A cubic matches the quadratic when its handles lie two thirds of the way from each end to
    // the control point: from (0, 0) over (30, 60) to (60, 0) they are (20, 40) and (40, 40). On
    // an empty path `at` throws.
    return curve(pulled(steps.at(steps.size() - 1).to), pulled(to), to);
}

Path& Path::arc(Point centre, double radius, double from, double to) {
    line(centre.polar(radius, from));
    int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / 90)));
    double sweep = (to - from) / pieces;
    // A piece spans 90 degrees at most, where a cubic stays close to a circle; a quarter turn
    // gives handles of 0.552 radii. A negative sweep gives a negative handle, which points both
    // handles the other way.
    double handle = radius * 4 / 3 * std::tan(radians(sweep) / 4);
    for (int i = 0; i < pieces; ++i) {
        double start = from + i * sweep, end = start + sweep;
        Point target = centre.polar(radius, end);
        curve(steps.back().to.polar(handle, start + 90), target.polar(handle, end - 90), target);
    }
    return *this;
}

Path& Path::close() {
    if (!steps.empty()) {
        Point last = steps.back().to;
        // Repeating the last point keeps a stray (0, 0) out of `bounds`.
        steps.push_back({Verb::close, last, last, last});
    }
    return *this;
}

Path& Path::add(const Path& other) {
    steps.insert(steps.end(), other.steps.begin(), other.steps.end());
    return *this;
}

Path Path::moved(double dx, double dy) const {
    Path result = *this;
    for (Step& step : result.steps)
        for (Point* point : {&step.to, &step.control1, &step.control2})
            *point = point->moved(dx, dy);
    return result;
}

Path Path::scaled(double sx, double sy, Point about) const {
    Path result = *this;
    for (Step& step : result.steps)
        for (Point* point : {&step.to, &step.control1, &step.control2})
            *point = {lerp(about.x, point->x, sx), lerp(about.y, point->y, sy)};
    return result;
}

Rect Path::bounds() const {
    if (steps.empty())
        return {};
    Point low = steps[0].to, high = low;
    for (const Step& step : steps)
        for (Point point : {step.to, step.control1, step.control2}) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Path rounded(Rect rect, double radius) {
    // A 100 by 40 rectangle asked for radius 50 gets 20, so the hubs, which are the corners'
    // centres, fall on one line and the ends become half circles.
    radius = std::max(0.0, std::min(radius, rect.shortSide() / 2));
    Rect hubs = rect.inset(radius);
    return Path()
        .arc(hubs.at(0, 0), radius, 180, 270)
        .arc(hubs.at(1, 0), radius, 270, 360)
        .arc(hubs.at(1, 1), radius, 0, 90)
        .arc(hubs.at(0, 1), radius, 90, 180)
        .close();
}

Path circle(Point centre, double radius) {
    return Path().arc(centre, radius, 0, 360).close();
}

Path ellipse(Rect rect) {
    return circle(rect.centre(), 1).scaled(rect.w / 2, rect.h / 2, rect.centre());
}

Path polyline(std::initializer_list<Point> points) {
    Path path;
    for (Point point : points)
        path.line(point);
    return path;
}

Path polygon(std::initializer_list<Point> corners) {
    return polyline(corners).close();
}

Path starShape(Point centre, double radius, int tips, double inner) {
    Path path;
    // Outer and inner corners alternate: 5 tips make 10 corners, 36 degrees apart.
    for (int i = 0; i < 2 * tips; ++i)
        path.line(centre.polar(i % 2 ? radius * inner : radius, -90 + 180.0 * i / tips));
    return path.close();
}

Path wedge(Point centre, double inner, double outer, double from, double to) {
    // The inner arc runs backwards, so the line that joins it makes one straight side and `close`
    // the other.
    return Path().arc(centre, outer, from, to).arc(centre, inner, to, from).close();
}

} // namespace baker
