#pragma once

#include "kit/Paint.h"
#include "kit/Path.h"

#include <cairo.h>

#include <functional>

namespace baker {

/// Scales and turns about `about`, then moves by `move`.
struct Transform {
    Point about;
    Point move;
    double turn = 0;
    double scale = 1, scaleX = 1, scaleY = 1;
};

/// What is done to a finished group of drawing. Blur, shadow and glow reach about their value in pixels.
struct Effect {
    double alpha = 1;
    double blur = 0;
    double grey = 0;   ///< 1 takes all colour out.
    Color tint;        ///< Laid over the ink, as strongly as its alpha.
    double shadow = 0; ///< Soft and dark, falling downwards.
    double glow = 0;
    Color glowColor = 0xFFD95A;
    double outline = 0; ///< A sticker's border around the ink.
    Color outlineColor = 0xFFFFFF;
    bool add = false;   ///< Adds light instead of covering.
    bool erase = false; ///< Cuts itself out of what is there.
};

/// A transparent picture to draw on.
class Canvas {
public:
    using Steps = std::function<void()>;

    Canvas(double width, double height);
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    ~Canvas();

    int width() const { return width_; }
    int height() const { return height_; }
    Rect box() const { return {0, 0, 1.0 * width_, 1.0 * height_}; }
    Point centre() const { return box().centre(); }
    /// The box less the room that a plate's shadow needs.
    Rect body() const { return {2, 1, width_ - 4.0, height_ - 5.0}; }

    void fill(const Path& path, const Paint& paint);
    /// With round ends and corners.
    void stroke(const Path& path, const Paint& paint, double width);
    /// Fills with a blurred edge: a shadow or a glow in any shape.
    void soft(const Path& path, const Paint& paint, double blur);
    /// Stretches another picture over `into`.
    void draw(const Canvas& picture, Rect into);

    void with(const Transform& transform, const Steps& steps);
    void clip(const Path& path, const Steps& steps);
    /// Costs a pass over the clip, which is the whole canvas unless a smaller `area` is given.
    void layer(const Effect& effect, const Steps& steps);
    void layer(Rect area, const Effect& effect, const Steps& steps);

    cairo_t* cairo() const { return cairo_; }
    /// Premultiplied ARGB, row by row without gaps.
    const unsigned* pixels() const;

private:
    int width_, height_;
    cairo_t* cairo_;
};

using Drawing = std::function<void(Canvas&)>;

/// A drawing made once, to be stamped many times with `Canvas::draw`.
Canvas render(double width, double height, const Drawing& drawing);

} // namespace baker
