/*
 * Draws shapes given as distance functions onto a grid of RGB pixels and encodes the result as
 * PNG. The shape functions build or combine distances, each with a box that limits the pixels to
 * visit. Canvas::shade turns a distance into coverage and blends the colour over what is there, so
 * later shapes cover earlier ones. The lambdas capture by value, so a combined shape outlives the
 * shapes it was made from.
 */
#include "localserver/portraits/Canvas.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace localserver {
namespace {

constexpr float sheet = 100;

float length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

Shape grown(Shape shape, float margin) {
    shape.least = {shape.least.x - margin, shape.least.y - margin};
    shape.most = {shape.most.x + margin, shape.most.y + margin};
    return shape;
}

} // namespace

// The distance is exact for a circle and an estimate for other ellipses, good near the outline.
// With both radii 10 and a point 15 from the centre, reach is 1.5 and slope 0.15, so the result is
// 1.5 * 0.5 / 0.15 = 5. At the very centre slope is 0 and the division has to be avoided.
Shape ellipse(Point centre, float radiusX, float radiusY) {
    const auto distance = [=](Point at) {
        const float x = (at.x - centre.x) / radiusX, y = (at.y - centre.y) / radiusY;
        const float reach = length(x, y), slope = length(x / radiusX, y / radiusY);
        return slope > 0 ? reach * (reach - 1) / slope : -std::min(radiusX, radiusY);
    };
    return {distance, {centre.x - radiusX, centre.y - radiusY}, {centre.x + radiusX, centre.y + radiusY}};
}

Shape disc(Point centre, float radius) {
    return ellipse(centre, radius, radius);
}

Shape stroke(Point from, Point to, float radius) {
    const auto distance = [=](Point at) {
        const Point line{to.x - from.x, to.y - from.y}, way{at.x - from.x, at.y - from.y};
        // The nearest place on the line, as a share of its length. Clamping it to the two ends is
        // what rounds them. The ends must differ, or this divides by zero.
        const float along =
            std::clamp((way.x * line.x + way.y * line.y) / (line.x * line.x + line.y * line.y), 0.F, 1.F);
        return length(way.x - along * line.x, way.y - along * line.y) - radius;
    };
    return grown({distance,
                  {std::min(from.x, to.x), std::min(from.y, to.y)},
                  {std::max(from.x, to.x), std::max(from.y, to.y)}},
                 radius);
}

// Taking the absolute value makes both sides of the edge count as outside, so what remains is a
// band twice the radius thick.
Shape outline(const Shape& shape, float radius) {
    return grown({[=](Point at) { return std::abs(shape.distance(at)) - radius; }, shape.least, shape.most},
                 radius);
}

// Keeps the first shape's box, which is large enough but not always tight. That box also sets the
// span of the shading, so the order of the two matters.
Shape operator&(const Shape& shape, const Shape& other) {
    return {[=](Point at) { return std::max(shape.distance(at), other.distance(at)); }, shape.least,
            shape.most};
}

Shape operator-(const Shape& shape, const Shape& other) {
    return {[=](Point at) { return std::max(shape.distance(at), -other.distance(at)); }, shape.least,
            shape.most};
}

// Works in steps of 1/256, with red and blue in one multiplication; the gap between them keeps
// them apart, and the largest sum, 0xFF00FF * 256, still fits 32 bits. The clamp is needed, as
// shade passes shares below 0.
Rgb mix(Rgb from, Rgb to, float share) {
    const auto weight = static_cast<Rgb>(std::clamp(share, 0.F, 1.F) * 256);
    const auto blend = [&](Rgb mask) {
        return (((from & mask) * (256 - weight) + (to & mask) * weight) >> 8) & mask;
    };
    return blend(0xFF00FF) | blend(0x00FF00);
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height)) {}

void Canvas::shade(const Shape& shape, Rgb top, Rgb bottom, float opacity) {
    // The sheet covers the picture and is centred on it.
    const float scale = static_cast<float>(std::max(width_, height_)) / sheet;
    // The sheet position of a pixel's centre. At 200 by 100 the scale is 2, so columns run from
    // 0.25 to 99.75 and rows from 25.25 to 74.75.
    const auto onSheet = [&](int pixel, int side) {
        return (static_cast<float>(2 * pixel + 1 - side) / scale + sheet) / 2;
    };
    // The way back, rounded roughly; the margin of two pixels leaves room for that and for the
    // soft edge, and the clamp keeps the loops inside the picture.
    const auto toPixel = [&](float place, int side, int margin) {
        return std::clamp(static_cast<int>((place - sheet / 2) * scale) + side / 2 + margin, 0, side);
    };
    const int left = toPixel(shape.least.x, width_, -2), right = toPixel(shape.most.x, width_, 2);
    for (int row = toPixel(shape.least.y, height_, -2); row < toPixel(shape.most.y, height_, 2); ++row) {
        const float y = onSheet(row, height_);
        const Rgb colour = mix(top, bottom, (y - shape.least.y) / (shape.most.y - shape.least.y));
        for (int column = left; column < right; ++column) {
            // Half covered on the outline, and nothing from half a pixel outside. Without the
            // limit of 1, a place ten pixels inside would have 10.5, and a faint opacity of 0.22
            // would come out solid.
            const float cover = std::min(0.5F - shape.distance({onSheet(column, width_), y}) * scale, 1.F);
            Rgb& pixel = pixels_[static_cast<std::size_t>(row * width_ + column)];
            pixel = mix(pixel, colour, cover * opacity);
        }
    }
}

std::string Canvas::png() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(3 * pixels_.size());
    for (const Rgb pixel : pixels_)
        for (const int shift : {16, 8, 0})
            bytes.push_back(static_cast<std::uint8_t>(pixel >> shift));

    // The encoder hands its output to the callback, which adds it to this string.
    std::string file;
    const auto append = [](void* text, void* data, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data),
                                                static_cast<std::size_t>(size));
    };
    stbi_write_png_to_func(append, &file, width_, height_, 3, bytes.data(), 3 * width_);
    return file;
}

} // namespace localserver
