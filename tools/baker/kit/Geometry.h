/*
 * Small constexpr value types and helpers for positions and boxes, in doubles, with y growing
 * downwards. They change nothing in place: each operation returns a new value.
 */
#pragma once

namespace baker {

inline constexpr double pi = 3.14159265358979323846;

constexpr double radians(double degrees) {
    return degrees * pi / 180;
}
// A t outside 0 to 1 is not clamped and runs on past the ends.
constexpr double lerp(double from, double to, double t) {
    return from + (to - from) * t;
}

struct Point {
    double x = 0, y = 0;

    constexpr Point moved(double dx, double dy) const { return {x + dx, y + dy}; }
    /// The point `distance` away in the direction `degrees`.
    Point polar(double distance, double degrees) const;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;

    constexpr double right() const { return x + w; }
    constexpr double bottom() const { return y + h; }
    constexpr double shortSide() const { return w < h ? w : h; }
    /// The point at the given fractions of the width and the height.
    constexpr Point at(double across, double down) const { return {x + w * across, y + h * down}; }
    constexpr Point centre() const { return at(0.5, 0.5); }
    // Negative amounts grow the box: a width of 10 becomes 6 with dx 2 and 14 with dx -2. More
    // than half a side makes the size negative.
    constexpr Rect inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    constexpr Rect inset(double by) const { return inset(by, by); }
    constexpr Rect moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
};

// Around (50, 50) with 20 x 10 this gives the corner (40, 45).
constexpr Rect around(Point centre, double w, double h) {
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

} // namespace baker
