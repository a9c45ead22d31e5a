/*
 * Applies effects to a finished group of drawing and paints it back. Compose finds the group's
 * ink, copies that part with room for the effects to a work canvas, lets apply change it, and
 * paints the result onto the target. The work is done in device pixels, so lengths in an Effect
 * are multiplied by the current zoom. Helpers that touch bytes directly flush cairo before and
 * mark the surface dirty after.
 */
#include "kit/Layer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace baker {
namespace {

using Byte = std::uint8_t;

Byte* bytesOf(const Canvas& canvas) {
    cairo_surface_flush(cairo_get_target(canvas.cairo()));
    return cairo_image_surface_get_data(cairo_get_target(canvas.cairo()));
}

/// A running mean over `count` items of `lanes` bytes each; beyond the ends the end items go on.
void boxBlur(const Byte* from, Byte* to, int count, int lanes, int radius, std::vector<int>& sums) {
    auto item = [&](int index) { return from + std::clamp(index, 0, count - 1) * lanes; };
    sums.assign(lanes, 0);
    for (int i = -radius; i <= radius; ++i)
        for (int lane = 0; lane < lanes; ++lane)
            sums[lane] += item(i)[lane];
    // Fixed-point division by the window's size. A sum is at most 255 times that size, so the
    // product stays near 255 << 22 and fits an int.
    const int share = (1 << 22) / (2 * radius + 1);
    int* sum = sums.data();
    for (int i = 0; i < count; ++i, to += lanes) {
        // The window moves after the item is written: the next one on the right enters and the
        // leftmost leaves.
        const Byte *entering = item(i + radius + 1), *leaving = item(i - radius);
        for (int lane = 0; lane < lanes; ++lane) {
            to[lane] = static_cast<Byte>((sum[lane] * share + (1 << 21)) >> 22);
            sum[lane] += entering[lane] - leaving[lane];
        }
    }
}

/// Three box blurs come close to a Gaussian.
void blur(Canvas& canvas, double reach) {
    Byte* bytes = bytesOf(canvas);
    const int stride = canvas.width() * 4;
    // A box blur still reads items behind the one it writes, so it cannot work in place. Rows go
    // to the scratch buffer and columns come back.
    std::vector<Byte> scratch(static_cast<size_t>(stride) * canvas.height());
    std::vector<int> sums;
    for (int pass = 0; pass < 3; ++pass) {
        // The three radii add up to the rounded reach * 1.2: reach 10 gives 4, 4 and 4, and reach
        // 1 gives 0, 0 and 1. The factor 1.2 in reachOf must match.
        int radius = (static_cast<int>(std::lround(reach * 1.2)) + pass) / 3;
        if (radius == 0)
            continue;
        for (int y = 0; y < canvas.height(); ++y)
            boxBlur(bytes + y * stride, scratch.data() + y * stride, canvas.width(), 4, radius, sums);
        // Treats a whole row as one item with stride lanes, which blurs all columns in a single
        // walk through memory.
        boxBlur(scratch.data(), bytes, canvas.height(), stride, radius, sums);
    }
    cairo_surface_mark_dirty(cairo_get_target(canvas.cairo()));
}

void drainColour(Canvas& canvas, double amount) {
    Byte* pixel = bytesOf(canvas);
    for (int i = canvas.width() * canvas.height(); i > 0; --i, pixel += 4) {
        // The weights fit the byte order blue, green, red of a little-endian machine. As a
        // weighted mean of premultiplied channels, luma cannot exceed alpha.
        double luma = 0.114 * pixel[0] + 0.587 * pixel[1] + 0.299 * pixel[2];
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<Byte>(lerp(pixel[channel], luma, amount));
    }
    cairo_surface_mark_dirty(cairo_get_target(canvas.cairo()));
}

void stamp(Canvas& onto, const Canvas& shape, Color color, Point at = {}) {
    cairo_set_source_rgba(onto.cairo(), color.r, color.g, color.b, color.a);
    // Only the shape's alpha counts, not its colours, and the target's current operator applies.
    cairo_mask_surface(onto.cairo(), cairo_get_target(shape.cairo()), at.x, at.y);
}

void addOutline(Canvas& canvas, double width, Color color) {
    Canvas border(canvas.width(), canvas.height());
    // Eighteen opaque copies on a circle form the border. The real colour comes in the single
    // stamp afterwards, so a translucent outline does not build up where copies overlap.
    for (int degrees = 0; degrees < 360; degrees += 20)
        stamp(border, canvas, color.alpha(1), Point().polar(width, degrees));
    stamp(canvas, border, color);
}

void addHalo(Canvas& canvas, double reach, double drop, Color color, int coats) {
    Canvas halo(canvas.width(), canvas.height());
    stamp(halo, canvas, 0x000000, {0, std::round(drop)});
    blur(halo, reach);
    // A second coat thickens the halo: at alpha 0.5 over nothing, two coats give 0.75.
    for (int coat = 0; coat < coats; ++coat)
        stamp(canvas, halo, color);
}

// The order matters. Grey, tint and blur change the ink itself, then outline, shadow and glow go
// behind it. Each of those takes its shape from the canvas so far, so a shadow also follows the
// outline.
void apply(Canvas& canvas, const Effect& effect, double zoom) {
    if (effect.grey > 0)
        drainColour(canvas, effect.grey);
    if (effect.tint.a > 0) {
        // Atop keeps the alpha that is there, so the tint colours the ink and leaves the empty
        // parts clear.
        cairo_set_operator(canvas.cairo(), CAIRO_OPERATOR_ATOP);
        canvas.fill(canvas.box(), effect.tint);
    }
    if (effect.blur > 0)
        blur(canvas, effect.blur * zoom);
    // From here on, drawing goes underneath what the canvas already holds.
    cairo_set_operator(canvas.cairo(), CAIRO_OPERATOR_DEST_OVER);
    if (effect.outline > 0)
        addOutline(canvas, effect.outline * zoom, effect.outlineColor);
    if (effect.shadow > 0)
        addHalo(canvas, effect.shadow * zoom, effect.shadow * zoom * 0.6, {0x000000, 0.5}, 1);
    if (effect.glow > 0)
        addHalo(canvas, effect.glow * zoom, 0, effect.glowColor, 2);
}

cairo_operator_t operatorOf(const Effect& effect) {
    // Erase wins when add is set as well.
    if (effect.erase)
        return CAIRO_OPERATOR_DEST_OUT;
    return effect.add ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER;
}

} // namespace

double zoomOf(cairo_t* cairo) {
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo, &matrix);
    // The root of the determinant is the mean zoom; turning and mirroring leave it alone. Scales
    // of 2 and 0.5 give 1.
    return std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
}

double reachOf(const Effect& effect) {
    // The sum of the blur radii is 1.2 times the reach, and a shadow also drops by 0.6 of its
    // value, hence 1.8.
    return 1.2 * (effect.blur + effect.glow) + 1.8 * effect.shadow + effect.outline;
}

// Finds the smallest box around pixels that are not zero. Right and bottom are exclusive, so ink
// in columns 3 to 5 gives x 3 and w 3. An empty picture gives a zero Rect, which callers detect by
// its width.
Rect inkOf(cairo_surface_t* image) {
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
    const auto* row = reinterpret_cast<const unsigned*>(cairo_image_surface_get_data(image));
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y, row += width) {
        int first = 0, end = width;
        while (first < end && row[first] == 0)
            ++first;
        while (first < end && row[end - 1] == 0)
            --end;
        if (first == end)
            continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return left < right ? Rect{1.0 * left, 1.0 * top, 1.0 * right - left, 1.0 * bottom - top} : Rect{};
}

void compose(cairo_t* cairo, cairo_surface_t* group, const Effect& effect) {
    Rect area = inkOf(group);
    if (area.w == 0)
        return;
    const double zoom = zoomOf(cairo);
    area = area.inset(-std::ceil(reachOf(effect) * zoom) - 1);
    // Cut off at the group's edge, a blur carries the edge on, so a blurred backdrop stays opaque.
    const Point low{std::max(area.x, 0.0), std::max(area.y, 0.0)};
    const Point high{std::min<double>(area.right(), cairo_image_surface_get_width(group)),
                     std::min<double>(area.bottom(), cairo_image_surface_get_height(group))};
    // A group's surface may cover just the clip, and its device offset tells where. A group
    // starting at (100, 50) has the offset (-100, -50), so subtracting it gives the position on
    // the target.
    Point offset;
    cairo_surface_get_device_offset(group, &offset.x, &offset.y);
    const Point origin = low.moved(-offset.x, -offset.y);

    Canvas work(high.x - low.x, high.y - low.y);
    cairo_set_source_surface(work.cairo(), group, -origin.x, -origin.y);
    cairo_paint(work.cairo());
    apply(work, effect, zoom);

    cairo_save(cairo);
    // The work canvas is already at device scale, so the current transform must not act a second
    // time. The clip still holds.
    cairo_identity_matrix(cairo);
    cairo_set_operator(cairo, operatorOf(effect));
    cairo_set_source_surface(cairo, cairo_get_target(work.cairo()), origin.x, origin.y);
    cairo_paint_with_alpha(cairo, effect.alpha);
    cairo_restore(cairo);
}

} // namespace baker
