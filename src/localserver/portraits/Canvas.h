#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// Just enough drawing for a portrait. Places are on a sheet of 100 by 100, whatever the size in pixels.
namespace localserver {

struct Point {
    float x = 0;
    float y = 0;
};

struct Shape {
    /// From the outline; negative inside.
    std::function<float(Point)> distance;
    /// The corners of a box around it.
    Point least, most;
};

Shape ellipse(Point centre, float radiusX, float radiusY);
Shape disc(Point centre, float radius);
/// A thick line with round ends.
Shape stroke(Point from, Point to, float radius);
Shape outline(const Shape& shape, float radius);
/// What both cover, and what only the first covers.
Shape operator&(const Shape& shape, const Shape& other);
Shape operator-(const Shape& shape, const Shape& other);

/// 0xRRGGBB
using Rgb = std::uint32_t;
Rgb mix(Rgb from, Rgb to, float share);

class Canvas {
public:
    Canvas(int width, int height);

    /// With smooth edges, shaded from the shape's top to its bottom.
    void shade(const Shape& shape, Rgb top, Rgb bottom, float opacity = 1);
    void fill(const Shape& shape, Rgb colour, float opacity = 1) { shade(shape, colour, colour, opacity); }

    std::string png() const;

private:
    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};

} // namespace localserver
