#pragma once

#include <cstdint>

namespace engine {

inline constexpr double stageWidth = 1280, stageHeight = 720;

/// 0xRRGGBB.
using Color = std::uint32_t;

struct Point {
    double x = 0, y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return !(width > 0 && height > 0); }
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr bool intersects(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }
    Rect intersection(const Rect& other) const;
    /// An empty rectangle adds nothing.
    Rect united(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

inline constexpr Rect stageRect{0, 0, stageWidth, stageHeight};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The map that applies `inner` first.
    constexpr Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    /// The upright box around the mapped rectangle.
    Rect operator()(const Rect& rect) const;
    /// All NaN where there is none, as at a scale of 0.
    Matrix inverted() const;
};

} // namespace engine
