/*
 * Draws the raised and sunken surfaces of the interface by painting layers from back to front:
 * shadow, fill, gloss or shade, then the rim. `plate` does this for rounded rectangles, and discs,
 * label buttons and a ribbon's face go through it; `badge` gives a similar finish to any outline.
 * Wells and popup frames share `innerShade` and `rim` instead. Since later layers hide the edges
 * of earlier ones, the order of the calls matters throughout.
 */
#include "kit/Plates.h"

#include "kit/Emoji.h"
#include "kit/Lettering.h"
#include "kit/Ornaments.h"
#include "kit/Scenery.h"

#include <algorithm>

namespace baker {
namespace {

void dropShadow(Canvas& canvas, const Path& shape, double reach) {
    if (reach > 0)
        canvas.soft(shape.moved(0, reach * 0.8), black.alpha(0.55), reach);
}

Paint glossOf(double strength) {
    return {white.alpha(0.5 * strength), white.alpha(0.1 * strength)};
}

/// The shade that a rim casts on what lies inside it.
void innerShade(Canvas& canvas, const Path& shape, double depth) {
    // The clip leaves only the inner half of each stroke, and the four narrowing strokes overlap,
    // so the shade darkens towards the edge. Moving them down makes it deeper at the top: with
    // depth 5 the widest stroke reaches 7 pixels in from the top edge but 3 from the bottom.
    canvas.clip(shape, [&] {
        for (double share : {1.0, 0.75, 0.5, 0.25})
            canvas.stroke(shape.moved(0, depth * share * 0.4), black.alpha(0.13), 2 * depth * share);
    });
}

} // namespace

void plate(Canvas& canvas, Rect rect, const Plate& style) {
    // Brings `pill` down to a real radius before the rim is subtracted, so the outlines stay
    // concentric: a 100 by 40 plate with a rim of 3 gets 20 outside and 17 for the face.
    const double radius = std::min(style.radius, rect.shortSide() / 2);
    const Rect inside = rect.inset(style.rim);
    const Path face = rounded(inside, radius - style.rim);
    dropShadow(canvas, rounded(rect, radius), style.shadow);
    // The fill ends halfway under the rim, which then covers its edge.
    canvas.fill(rounded(rect.inset(style.rim / 2), radius - style.rim / 2), style.fill);
    if (style.gloss > 0) {
        canvas.clip(face, [&] {
            Rect upper{inside.x + 2, inside.y + 1.5, inside.w - 4, inside.h * 0.48};
            canvas.fill(rounded(upper, radius - style.rim - 1), glossOf(style.gloss));
            // The clip halves this stroke to 3 pixels inside the face, and its clear upper stops
            // leave light along the lower edge only.
            canvas.stroke(face, Paint{white.alpha(0), white.alpha(0), white.alpha(0.22 * style.gloss)}, 6);
        });
    }
    if (style.rim > 0) {
        // The rim drawn next covers the outer half of this line, leaving a thin dark seam inside
        // it.
        canvas.stroke(face, black.alpha(0.3), 2);
        rim(canvas, rect, radius, style.rim, style.rimFill);
    }
}

void disc(Canvas& canvas, Point centre, double radius, Plate style) {
    // `style` is a copy, so the caller's radius is replaced without harm; a square with this
    // radius comes out round.
    style.radius = radius;
    plate(canvas, around(centre, 2 * radius, 2 * radius), style);
}

void badge(Canvas& canvas, const Path& shape, const Plate& style) {
    const Rect bounds = shape.bounds();
    canvas.layer(bounds.inset(-style.rim), {.shadow = style.shadow}, [&] {
        canvas.fill(shape, style.fill);
        canvas.clip(shape, [&] {
            // The ellipse is centred 10% down and 80% as tall as the shape, so the gloss ends at
            // half height; the extra width keeps its lower edge nearly flat.
            canvas.fill(ellipse(around(bounds.at(0.5, 0.1), bounds.w * 1.6, bounds.h * 0.8)),
                        glossOf(style.gloss));
            // Clipped to the shape, this shows for half its width, one pixel more than the rim
            // stroked over it below.
            if (style.rim > 0)
                canvas.stroke(shape, black.alpha(0.25), style.rim + 2);
        });
        canvas.stroke(shape, style.rimFill, style.rim);
    });
}

void well(Canvas& canvas, Rect rect, double radius, double rimWidth, const Paint& fill) {
    const Path shape = rounded(rect.inset(rimWidth / 2), radius - rimWidth / 2);
    canvas.fill(shape, fill);
    // The rim hides the outer half of its own width, so adding that to the depth leaves 4 pixels
    // of shade in view.
    innerShade(canvas, shape, 4 + rimWidth / 2);
    rim(canvas, rect, radius, rimWidth);
}

void rim(Canvas& canvas, Rect rect, double radius, double width, const Paint& fill) {
    // A stroke lies half on either side of its path, so insetting by half the width keeps the rim
    // within `rect`.
    canvas.stroke(rounded(rect.inset(width / 2), radius - width / 2), fill, width);
    if (width >= 5)
        canvas.stroke(rounded(rect.inset(width * 0.35), radius - width * 0.35), white.alpha(0.3),
                      width * 0.2);
}

void labelButton(Canvas& canvas, std::string_view label, const Paint& fill, std::string_view icon) {
    const Rect body = canvas.body();
    plate(canvas, body,
          {.fill = fill, .radius = std::min(body.h * 0.3, 26.0), .rim = body.h > 80 ? 4.0 : 3.0});
    const double margin = 6 + body.shortSide() * 0.1;
    // Without an icon both margins are equal and the label is centred. On a 200 by 60 body with
    // one, the margin is 12 and `left` 58.8, so the label moves 23.4 to the right and is fitted
    // into 129.2, ending 12 short of the right edge.
    const double left = icon.empty() ? margin : body.h * 0.98;
    if (!icon.empty())
        emoji(canvas, icon, label.empty() ? body.centre() : Point{body.x + body.h * 0.56, body.centre().y},
              body.h * 0.68);
    // A label of two lines gets smaller letters so that both fit the height.
    const double size = body.h * (label.find('\n') == label.npos ? 0.52 : 0.34);
    text(canvas, label, body.centre().moved((left - margin) / 2, -1),
         {.size = size, .outline = fill.last().darker(0.62), .width = body.w - left - margin});
}

void closeButton(Canvas& canvas) {
    const Point centre = canvas.body().centre();
    const double radius = canvas.body().shortSide() / 2;
    disc(canvas, centre, radius, {.fill = red, .rim = radius * 0.12});
    // A plus sign turned by 45 degrees makes the cross.
    canvas.with({.about = centre, .turn = 45},
                [&] { sign(canvas, Sign::plus, centre, radius * 1.1, 0x5C0A0E); });
}

void popupFrame(Canvas& canvas, Rect rect, double band, const Palette& palette) {
    constexpr double radius = 28, border = 7;
    // Leaves 9 pixels below but only 3 above, because the shadow of reach 5 is moved 4 down.
    const Rect outer{rect.x + 5, rect.y + 3, rect.w - 10, rect.h - 12};
    const Path face = rounded(outer.inset(2), radius - 2);
    dropShadow(canvas, rounded(outer, radius), 5);
    canvas.clip(face, [&] {
        canvas.fill(outer, {palette.top, palette.bottom});
        rays(canvas, {outer.centre().x, rect.y + band}, outer.w * 0.75, palette.light.alpha(0.13));
        bokeh(canvas, outer, palette.light.alpha(0.16), 12);
        if (band > 0) {
            // With a band of 80 the head runs from 3 to 78 below the top of `rect`, and the gold
            // line from 77 to 80, so the band ends exactly where the caller asked.
            const Rect head{outer.x, outer.y, outer.w, rect.y + band - outer.y - 2};
            canvas.fill(Rect{head.x, head.bottom(), head.w, 16}, {black.alpha(0.45), clear});
            canvas.fill(head, {palette.top.mixed(palette.light, 0.45), palette.top,
                               palette.top.mixed(palette.bottom, 0.6)});
            canvas.fill(Rect{head.x, head.y, head.w, head.h * 0.52}, glossOf(0.45));
            canvas.fill(Rect{head.x, head.bottom() - 1, head.w, 3}, gold);
        }
    });
    innerShade(canvas, rounded(outer.inset(border), radius - border), 5);
    rim(canvas, outer, radius, border);
}

void panel(Canvas& canvas, Rect rect, double radius) {
    const Path shape = rounded(rect.inset(1), radius);
    canvas.fill(shape, Color(0x040828, 0.55));
    innerShade(canvas, shape, 4);
    canvas.stroke(shape, {white.alpha(0.12), white.alpha(0.3)}, 1.5);
}

void ribbon(Canvas& canvas, Rect rect, const Paint& fill, std::string_view label) {
    // Leaves 2 pixels above and 4 below for the shadows of the tails and the face.
    rect = rect.inset(2, 3).moved(0, -1);
    const double h = rect.h;
    const Rect face{rect.x + h * 0.5, rect.y, rect.w - h, h * 0.8};
    // One tail is described, at the left, and mirrored about the centre for the other side. Both
    // come before the face, which covers their inner ends.
    for (double side : {1.0, -1.0}) {
        canvas.with({.about = rect.centre(), .scaleX = side}, [&] {
            const Point tip{rect.x, rect.y + h * 0.24}, fold{face.x + h * 0.35, rect.bottom()};
            const Path tail =
                polygon({tip, {fold.x, tip.y}, fold, {tip.x, fold.y}, tip.moved(h * 0.24, h * 0.38)});
            badge(canvas, tail, {.fill = {fill.last(), fill.last().darker(0.3)}, .rim = 2, .gloss = 0});
            // The dark triangle between the face's lower edge and the tail's looks like the back
            // of the folded cloth.
            canvas.fill(polygon({face.at(0, 1), {fold.x, face.bottom()}, fold}), fill.last().darker(0.65));
        });
    }
    plate(canvas, face, {.fill = fill, .radius = 5, .rim = 2.5, .gloss = 0.6});
    text(canvas, label, face.centre().moved(0, -1),
         {.size = face.h * 0.62, .outline = fill.last().darker(0.62), .width = face.w - h * 0.35});
}

} // namespace baker
