#pragma once

#include "kit/Geometry.h"

#include <initializer_list>
#include <vector>

namespace baker {

/// An outline of lines and curves, as a value: `Path().move(a).line(b).curve(c, d, e).close()`.
struct Path {
    enum class Verb { move, line, curve, close };
    struct Step {
        Verb verb;
        Point to, control1, control2;
    };
    std::vector<Step> steps;

    Path() = default;
    Path(Rect rect);

    Path& move(Point to);
    /// Starts the path when it is the first step.
    Path& line(Point to);
    Path& curve(Point control1, Point control2, Point to);
    Path& curve(Point control, Point to);
    /// Joins on with a line. Runs anticlockwise when `to` is less than `from`.
    Path& arc(Point centre, double radius, double from, double to);
    Path& close();
    Path& add(const Path& other);

    Path moved(double dx, double dy) const;
    Path scaled(double sx, double sy, Point about = {}) const;
    /// Of the points and the control points.
    Rect bounds() const;
};

/// A radius of half the short side or more gives a pill.
Path rounded(Rect rect, double radius);
Path circle(Point centre, double radius);
Path ellipse(Rect rect);
Path polygon(std::initializer_list<Point> corners);
Path polyline(std::initializer_list<Point> points);
/// One tip points up; `inner` is the radius of the notches as a fraction of `radius`.
Path starShape(Point centre, double radius, int tips = 5, double inner = 0.5);
/// A slice of a ring, or of a disc when `inner` is 0.
Path wedge(Point centre, double inner, double outer, double from, double to);

} // namespace baker
