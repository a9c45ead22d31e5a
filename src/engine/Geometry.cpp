/*
 * Works out the overlap and the bounds of rectangles, and the effect and the inverse of a matrix.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(x, other.x), top = std::max(y, other.y);
    // Rectangles that lie apart give a size of 0, never a negative one.
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

Rect Rect::united(const Rect& other) const {
    // An empty rectangle adds nothing, so its position doesn't stretch the bounds.
    if (other.empty())
        return *this;
    if (empty())
        return other;
    const double left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Matrix::operator()(const Rect& rect) const {
    // Gives the upright bounds from one mapped corner and the two mapped edges. A quarter turn (0,
    // 1, -1, 0) of 160 by 60 at the origin gives x -60, y 0 and a size of 60 by 160.
    const Point corner = (*this)(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width}, down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // A matrix that flattens everything has no inverse; each field becomes NaN, for which ordered
    // comparisons are false.
    const double k = determinant != 0 ? 1 / determinant : std::nan("");
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

} // namespace engine
