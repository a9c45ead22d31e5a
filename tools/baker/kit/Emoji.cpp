/*
 * Draws an emoji by setting it once at the font's own bitmap size, cutting the result down to its
 * ink, and stretching that cut onto the canvas inside a layer that adds the effects. Nothing is
 * kept between calls.
 */
#include "kit/Emoji.h"

#include "kit/Layer.h"
#include "kit/Typesetter.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace baker {
namespace {

/// The size at which the font's bitmaps are copied without scaling.
constexpr double nativeSize = 109;

Canvas nativePicture(std::string_view symbol) {
    Layout layout = typeset(symbol, "Noto Color Emoji", PANGO_WEIGHT_NORMAL, nativeSize);
    int width = 0;
    pango_layout_get_pixel_size(layout.get(), &width, nullptr);
    Canvas page(160, 160);
    // This is the left end of the baseline; the margin around it keeps ink that overhangs the
    // origin on the page.
    cairo_move_to(page.cairo(), 8, 116);
    pango_cairo_show_layout_line(page.cairo(), pango_layout_get_line_readonly(layout.get(), 0));
    const Rect ink = inkOf(cairo_get_target(page.cairo()));
    // No ink means that nothing was drawn, and a line wider than the page means more than one
    // symbol.
    if (ink.w == 0 || width > page.width())
        throw std::runtime_error(fmt::format("\"{}\" is not one emoji", symbol));
    return render(ink.w, ink.h, [&](Canvas& cut) { cut.draw(page, page.box().moved(-ink.x, -ink.y)); });
}

} // namespace

void emoji(Canvas& canvas, std::string_view symbol, Point centre, double size, const EmojiStyle& style) {
    const Canvas picture = nativePicture(symbol);
    // Ink of 120 x 60 at size 60 gets scale 0.5 and is drawn 60 x 30.
    const double scale = size / std::max(picture.width(), picture.height());
    const Effect effect{.alpha = style.alpha,
                        .grey = style.grey,
                        .tint = style.tint,
                        .shadow = style.shadow ? 1 + size * 0.025 : 0,
                        .glow = style.glow.a > 0 ? size * 0.12 : 0,
                        .glowColor = style.glow,
                        .outline = style.outline.a > 0 ? 1 + size * 0.018 : 0,
                        .outlineColor = style.outline};
    // A turned square reaches as far as its diagonal, about 1.414 times its side.
    const double span = style.turn == 0 ? size : size * 1.42;
    // The layer encloses the turn, so the shadow falls straight down whatever the symbol's angle.
    canvas.layer(around(centre, span, span), effect, [&] {
        canvas.with({.about = centre, .turn = style.turn, .scaleX = style.flip ? -1.0 : 1.0}, [&] {
            canvas.draw(picture, around(centre, picture.width() * scale, picture.height() * scale));
        });
    });
}

} // namespace baker
