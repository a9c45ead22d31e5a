/*
 * Wraps a cairo context on an image surface and offers drawing in terms of paths, paints and
 * nested steps. Fill and stroke first trace the path, then set the paint as source, then draw.
 * Transforms and clips hold only while their callback runs, since they sit between a cairo save
 * and restore. Layers collect their callback's drawing in a group and hand it to compose, which
 * applies the effect. Cairo remembers its first error, so render checks the status once at the
 * end.
 */
#include "kit/Canvas.h"

#include "kit/Layer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace baker {
namespace {

void trace(cairo_t* cairo, const Path& path) {
    // Cairo would otherwise append to a path left over from earlier calls.
    cairo_new_path(cairo);
    for (const auto& [verb, to, first, second] : path.steps) {
        switch (verb) {
        case Path::Verb::move:
            cairo_move_to(cairo, to.x, to.y);
            break;
        case Path::Verb::line:
            cairo_line_to(cairo, to.x, to.y);
            break;
        case Path::Verb::curve:
            // A step names its end point before the two control points, while cairo wants the end
            // point last.
            cairo_curve_to(cairo, first.x, first.y, second.x, second.y, to.x, to.y);
            break;
        case Path::Verb::close:
            cairo_close_path(cairo);
            break;
        }
    }
}

/// Spans the unit square.
cairo_pattern_t* gradient(Paint::Run run) {
    if (run == Paint::Run::outwards)
        return cairo_pattern_create_radial(0.5, 0.5, 0, 0.5, 0.5, 0.5);
    // The comparisons serve as coordinates of the end point: across gives (1, 0), down gives (0,
    // 1), and the remaining linear run gives the diagonal (1, 1).
    return cairo_pattern_create_linear(0, 0, run != Paint::Run::down, run != Paint::Run::across);
}

void dip(cairo_t* cairo, const Paint& paint, Rect over) {
    // A box with almost no width or height would make the divisions below blow up, so it gets the
    // last stop's plain colour, as does a paint with a single stop.
    if (paint.count < 2 || over.shortSide() < 0.1) {
        Color color = paint.last();
        cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
        return;
    }
    cairo_pattern_t* pattern = gradient(paint.run);
    for (int i = 0; i < paint.count; ++i) {
        const auto& [at, color] = paint.stops[i];
        // A transparent stop borrows the colour on either side of it, or the fade would turn grey.
        for (int side : {std::max(i - 1, 0), std::min(i + 1, paint.count - 1)}) {
            const Color shown = color.a > 0 ? color : paint.stops[side].color;
            // Each stop is added twice at the same place. A clear stop between red and blue
            // becomes clear red, then clear blue, so each half fades in its own hue.
            cairo_pattern_add_color_stop_rgba(pattern, at, shown.r, shown.g, shown.b, color.a);
        }
    }
    // A pattern matrix leads from the canvas to the pattern. With x 10 and w 20, canvas x 10
    // becomes 0 and x 30 becomes 1.
    cairo_matrix_t toUnit{1 / over.w, 0, 0, 1 / over.h, -over.x / over.w, -over.y / over.h};
    cairo_pattern_set_matrix(pattern, &toUnit);
    cairo_set_source(cairo, pattern);
    // The context holds its own reference to the pattern, so this gives up only ours.
    cairo_pattern_destroy(pattern);
}

} // namespace

Canvas::Canvas(double width, double height) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(width >= 1 && height >= 1 && width <= 8192 && height <= 8192))
        throw std::runtime_error(fmt::format("no picture can be {} x {}", width, height));
    width_ = static_cast<int>(std::lround(width));
    height_ = static_cast<int>(std::lround(height));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cairo_ = cairo_create(surface);
    // The context keeps the surface alive from here on, and destroying the context releases it.
    cairo_surface_destroy(surface);
    cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
}

Canvas::Canvas(Canvas&& other) noexcept
    : width_(other.width_), height_(other.height_), cairo_(std::exchange(other.cairo_, nullptr)) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    width_ = other.width_;
    height_ = other.height_;
    // The old context passes to the other canvas, whose destructor releases it.
    std::swap(cairo_, other.cairo_);
    return *this;
}

Canvas::~Canvas() {
    cairo_destroy(cairo_);
}

void Canvas::fill(const Path& path, const Paint& paint) {
    trace(cairo_, path);
    dip(cairo_, paint, path.bounds());
    cairo_fill(cairo_);
}

void Canvas::stroke(const Path& path, const Paint& paint, double width) {
    trace(cairo_, path);
    // The box grows by half the line width to take in the outer edge. It also gives a flat line
    // some height: at width 6 its box is 6 tall, enough for a gradient.
    dip(cairo_, paint, path.bounds().inset(-width / 2));
    cairo_set_line_width(cairo_, width);
    cairo_stroke(cairo_);
}

void Canvas::soft(const Path& path, const Paint& paint, double blur) {
    layer(path.bounds(), {.blur = blur}, [&] { fill(path, paint); });
}

void Canvas::draw(const Canvas& picture, Rect into) {
    with({.move = {into.x, into.y}, .scaleX = into.w / picture.width_, .scaleY = into.h / picture.height_},
         [&] {
             cairo_set_source_surface(cairo_, cairo_get_target(picture.cairo_), 0, 0);
             // The zoom is read inside the transform, so it counts the surrounding ones as well as
             // this stretch.
             cairo_pattern_set_filter(cairo_get_source(cairo_),
                                      zoomOf(cairo_) > 1.05 ? CAIRO_FILTER_BEST : CAIRO_FILTER_GOOD);
             cairo_paint(cairo_);
         });
}

void Canvas::with(const Transform& transform, const Steps& steps) {
    // The names bind by position and must follow the order of Transform's fields.
    const auto& [about, move, turn, scale, scaleX, scaleY] = transform;
    // Cairo refuses a matrix that flattens the picture, and nothing of it would show.
    if (std::min(std::abs(scale * scaleX), std::abs(scale * scaleY)) < 0.004)
        return;
    cairo_save(cairo_);
    // Cairo applies these calls to a point in reverse order. About (10, 10) with scale 2, the
    // point (12, 10) becomes (2, 0), then (4, 0), and lands on (14, 10).
    cairo_translate(cairo_, about.x + move.x, about.y + move.y);
    cairo_rotate(cairo_, radians(turn));
    cairo_scale(cairo_, scale * scaleX, scale * scaleY);
    cairo_translate(cairo_, -about.x, -about.y);
    steps();
    cairo_restore(cairo_);
}

void Canvas::clip(const Path& path, const Steps& steps) {
    cairo_save(cairo_);
    trace(cairo_, path);
    // The new clip is intersected with the current one, so nested clips can only shrink the area.
    cairo_clip(cairo_);
    steps();
    cairo_restore(cairo_);
}

void Canvas::layer(const Effect& effect, const Steps& steps) {
    cairo_push_group(cairo_);
    steps();
    cairo_pattern_t* group = cairo_pop_group(cairo_);
    cairo_surface_t* surface = nullptr;
    if (cairo_pattern_get_surface(group, &surface) == CAIRO_STATUS_SUCCESS)
        compose(cairo_, surface, effect);
    // The surface belongs to the group pattern, so the pattern must outlive compose.
    cairo_pattern_destroy(group);
}

void Canvas::layer(Rect area, const Effect& effect, const Steps& steps) {
    // The clip leaves room for what the effect spreads beyond the area, plus two units to spare.
    // Both are in canvas units here; compose scales the reach to pixels itself.
    clip(area.inset(-reachOf(effect) - 2), [&] { layer(effect, steps); });
}

const unsigned* Canvas::pixels() const {
    cairo_surface_t* surface = cairo_get_target(cairo_);
    cairo_surface_flush(surface);
    return reinterpret_cast<const unsigned*>(cairo_image_surface_get_data(surface));
}

Canvas render(double width, double height, const Drawing& drawing) {
    Canvas canvas(width, height);
    drawing(canvas);
    if (cairo_status_t status = cairo_status(canvas.cairo()))
        throw std::runtime_error(cairo_status_to_string(status));
    return canvas;
}

} // namespace baker
