/*
 * Draws the small decorations from plain shapes and gradients, each painted from back to front,
 * since later fills cover earlier ones. Sizes are fractions of the radius or size passed in, so an
 * ornament keeps its proportions at any scale. `chip` and `chipStack` share one face, `sparkles`
 * repeats `sparkle`, and `bulbs` places `bulb` at the points that `spreadAlong` measures out.
 * Animated ornaments keep no state: the caller passes the moment as `t`, `spin` or `phase`.
 */
#include "kit/Ornaments.h"

#include "kit/Chance.h"
#include "kit/Scenery.h"

#include <algorithm>
#include <cmath>

namespace baker {
namespace {

void chipFace(Canvas& canvas, Point centre, double radius, Color color) {
    canvas.fill(circle(centre, radius), {color.lighter(0.2), color, color.darker(0.25)});
    // Six marks of 26 degrees each, with gaps of 34 between them.
    for (int degrees = 0; degrees < 360; degrees += 60)
        canvas.fill(wedge(centre, radius * 0.74, radius, degrees - 13, degrees + 13), snow);
    canvas.stroke(circle(centre, radius * 0.98), color.darker(0.45), radius * 0.05);
    canvas.fill(circle(centre, radius * 0.6), {color.darker(0.35), color});
    canvas.stroke(circle(centre, radius * 0.6), goldRim, radius * 0.09);
    canvas.fill(starShape(centre, radius * 0.42), gold);
    canvas.fill(circle(centre, radius), Paint{white.alpha(0.3), white.alpha(0), white.alpha(0)}.diagonal());
}

/// Points along a path, all the same distance apart and even in number.
std::vector<Point> spreadAlong(const Path& path, double gap) {
    // The path is first flattened into one trail. A move is joined on like a line and a close
    // returns to the very first point, so this suits a path of a single outline. A curve needs a
    // step before it to start from.
    std::vector<Point> trail;
    for (const auto& [verb, to, first, second] : path.steps) {
        if (verb != Path::Verb::curve) {
            trail.push_back(verb == Path::Verb::close ? trail.front() : to);
            continue;
        }
        const Point from = trail.back();
        for (int i = 1; i <= 24; ++i) {
            // Repeated blending of the four control points gives the point at `t` on a cubic
            // curve.
            auto blend = [t = i / 24.0](double a, double b, double c, double d) {
                return lerp(lerp(lerp(a, b, t), lerp(b, c, t), t), lerp(lerp(b, c, t), lerp(c, d, t), t), t);
            };
            trail.push_back({blend(from.x, first.x, second.x, to.x), blend(from.y, first.y, second.y, to.y)});
        }
    }
    auto legLength = [&](size_t i) {
        return std::hypot(trail[i].x - trail[i - 1].x, trail[i].y - trail[i - 1].y);
    };
    double length = 0;
    for (size_t i = 1; i < trail.size(); ++i)
        length += legLength(i);
    // Adjusts the gap so that an even number fits, at least two: a length of 100 with a gap of 15
    // gives 6 points about 16.7 apart.
    gap = length / (2 * std::max(1.0, std::round(length / gap / 2)));

    std::vector<Point> points;
    // Starting half a gap in leaves the other half at the end, so a closed path has no odd gap at
    // its seam.
    double ahead = gap / 2;
    for (size_t i = 1; i < trail.size(); ++i) {
        const double leg = legLength(i);
        for (; ahead < leg; ahead += gap)
            points.push_back({lerp(trail[i - 1].x, trail[i].x, ahead / leg),
                              lerp(trail[i - 1].y, trail[i].y, ahead / leg)});
        // What is left of the gap carries over into the next leg, which keeps the distance even
        // around corners.
        ahead -= leg;
    }
    return points;
}

/// Within a square of 2 around the origin.
Path strokesOf(Sign which) {
    switch (which) {
    case Sign::plus:
        // The second `move` lifts the pen, so the two bars are not joined by a slanting line.
        return polyline({{-1, 0}, {1, 0}}).move({0, -1}).line({0, 1});
    case Sign::minus:
        return polyline({{-1, 0}, {1, 0}});
    case Sign::tick:
        return polyline({{-1, 0.1}, {-0.3, 0.8}, {1, -0.8}});
    case Sign::left:
        return polyline({{0.4, -1}, {-0.6, 0}, {0.4, 1}});
    case Sign::right:
        return polyline({{-0.4, -1}, {0.6, 0}, {-0.4, 1}});
    case Sign::up:
        return polyline({{-1, 0.4}, {0, -0.6}, {1, 0.4}});
    case Sign::down:
        return polyline({{-1, -0.4}, {0, 0.6}, {1, -0.4}});
    }
    return {};
}

} // namespace

void star(Canvas& canvas, Point centre, double radius, Color color) {
    // The stroke reaches 0.06 of the radius beyond the shape, which brings the sides out to about
    // the full radius.
    const double reach = radius * 0.94;
    canvas.layer(around(centre, 2 * radius, 2 * radius), {.shadow = radius * 0.07}, [&] {
        canvas.stroke(starShape(centre, reach), color.mixed(cocoa, 0.5), radius * 0.12);
        canvas.fill(starShape(centre, reach), {color.lighter(0.55), color, color.mixed(cocoa, 0.12)});
        // Each tip is split down its middle into a dark and a light half, which makes the facets.
        // The inner corners lie 36 degrees to either side, at half the reach.
        for (int tip = -90; tip < 270; tip += 72) {
            canvas.fill(polygon({centre, centre.polar(reach, tip), centre.polar(reach / 2, tip + 36)}),
                        Color(0xA04800, 0.22));
            canvas.fill(polygon({centre, centre.polar(reach, tip), centre.polar(reach / 2, tip - 36)}),
                        white.alpha(0.16));
        }
    });
}

void sparkle(Canvas& canvas, Point centre, double radius, Color color) {
    glow(canvas, centre, radius * 0.75, color.alpha(color.a * 0.55));
    Path glint = Path().move(centre.polar(radius, 0));
    // Each side is drawn in towards a point at a tenth of the radius, halfway between two tips,
    // which leaves the tips thin. The last turn, at 360, ends where the glint began.
    for (int tip = 90; tip <= 360; tip += 90)
        glint.curve(centre.polar(radius * 0.1, tip - 45), centre.polar(radius, tip));
    canvas.fill(glint, Paint{color.lighter(1), color}.radial());
}

void sparkles(Canvas& canvas, Rect area, int count, double radius, double t, unsigned seed) {
    // Starting again from the seed on each call keeps the glints in their places from frame to
    // frame, while only `t` changes.
    Chance chance(seed);
    for (int i = 0; i < count; ++i) {
        const Point centre = chance.within(area);
        // Swings between 0.1 and 1 of the radius, so a glint never vanishes. The random offset
        // sets them out of step, and `t` = 1 looks like `t` = 0, so the animation can loop.
        const double swell = 0.55 + 0.45 * std::sin(2 * pi * (t + chance.between(0, 1)));
        sparkle(canvas, centre, radius * swell, 0xFFF4C8);
    }
}

void chip(Canvas& canvas, Point centre, double radius, Color color) {
    canvas.soft(circle(centre.moved(0, radius * 0.06), radius * 0.97), black.alpha(0.5), radius * 0.07);
    chipFace(canvas, centre, radius, color);
}

void chipStack(Canvas& canvas, Point base, double radius, int count, Color color) {
    const double thickness = radius * 0.24, squash = 0.42;
    canvas.soft(ellipse(around(base.moved(0, thickness), radius * 2.1, radius)), black.alpha(0.45),
                radius * 0.12);
    for (int i = 0; i < count; ++i) {
        // Chips are drawn from the lowest up, each covering the one beneath. With a radius of 50 a
        // chip is 12 thick and the faces lie 6, 18 and 30 above `base`; the sine nudges each a
        // little sideways.
        const Point top = base.moved(radius * 0.04 * std::sin(i * 2.4), -thickness * (i + 0.5));
        // Divided by the squash because the transform below flattens this distance too: 12 / 0.42
        // is about 28.6, which comes out as 12 again.
        const Point under = top.moved(0, thickness / squash);
        auto edge = [&](double from, double to) {
            return Path().arc(top, radius, from, to).arc(under, radius, to, from).close();
        };
        canvas.with({.about = top, .scaleY = squash}, [&] {
            canvas.fill(edge(0, 180), color.darker(0.12));
            // Marks start at 8 degrees on even chips and at 34 on odd ones, so they do not line
            // up. The last possible one ends at 176, still on the visible front half.
            for (int degrees = 8 + i % 2 * 26; degrees < 160; degrees += 60)
                canvas.fill(edge(degrees, degrees + 22), 0xF0F0F6);
            canvas.fill(edge(0, 180), Paint{black.alpha(0.35), clear, clear, black.alpha(0.45)}.across());
            canvas.stroke(edge(0, 180), color.darker(0.55), radius * 0.04);
            chipFace(canvas, top, radius, color);
        });
    }
}

void coin(Canvas& canvas, Point centre, double radius, double spin) {
    // The floor keeps a coin seen edge-on from having no width, which would also leave the face's
    // transform without an inverse.
    const double facing = std::max(0.04, std::abs(std::cos(radians(spin))));
    // The sign flips once the coin has turned past its edge: the face shifts by 0.05 of the radius
    // at 30 degrees, and by as much the other way at 150.
    const double thickness = radius * 0.1 * std::sin(radians(spin)) * (std::cos(radians(spin)) < 0 ? -1 : 1);
    canvas.layer(around(centre, 2.2 * radius, 2 * radius), {.shadow = radius * 0.07}, [&] {
        // Eight ellipses side by side make up the rim; the face then goes on top at the full
        // offset.
        for (double depth = -1; depth < 1; depth += 0.25)
            canvas.fill(ellipse(around(centre.moved(thickness * depth, 0), 2 * radius * facing, 2 * radius)),
                        {0xE0A024, 0x94580A});
        canvas.with({.about = centre, .move = {thickness, 0}, .scaleX = facing}, [&] {
            canvas.fill(circle(centre, radius * 0.96), gold.diagonal());
            canvas.fill(circle(centre, radius * 0.76), Paint{0xD98E12, 0xFFC838, 0xFFE27A}.diagonal());
            canvas.stroke(circle(centre, radius * 0.76), Paint{0xA8660A, 0xFFF6C4}.diagonal(), radius * 0.05);
            canvas.fill(starShape(centre.moved(radius * 0.03, radius * 0.07), radius * 0.56), 0xB06E0C);
            canvas.fill(starShape(centre.moved(0, radius * 0.02), radius * 0.56), {0xFFFBDC, 0xFFD84E});
        });
    });
}

void bulb(Canvas& canvas, Point centre, double radius, double lit, Color color) {
    canvas.fill(circle(centre, radius * 1.22), cocoa.alpha(0.6));
    glow(canvas, centre, radius * 3, color.alpha(0.7 * lit));
    // Each stop blends from a dull shade to a bright one with `lit`, so values in between give a
    // lamp that is fading.
    canvas.fill(circle(centre, radius),
                Paint{color.darker(0.35).mixed(white, lit),
                      color.darker(0.45).mixed(color.lighter(0.75), lit), color.darker(0.6 * (1 - lit))}
                    .radial());
    canvas.fill(circle(centre.moved(-radius * 0.3, -radius * 0.35), radius * 0.24), white.alpha(0.6));
}

void bulbs(Canvas& canvas, const Path& along, double gap, double radius, int phase, Color color) {
    int index = 0;
    for (Point point : spreadAlong(along, gap))
        bulb(canvas, point, radius, phase < 0 || index++ % 2 == phase % 2, color);
}

void shine(Canvas& canvas, Rect area, double t, double strength) {
    // The slanted band reaches further sideways than its own half width. For an area of 200 by 100
    // it is 60 wide and reaches about 50 from its middle; the overrun of 56 keeps it outside at
    // both ends of the run.
    const double width = area.shortSide() * 0.6, overrun = width * 0.6 + area.h * 0.2;
    const Point middle{lerp(area.x - overrun, area.right() + overrun, t), area.centre().y};
    canvas.clip(area, [&] {
        // Paints only where there is ink already, so transparent pixels stay transparent.
        cairo_set_operator(canvas.cairo(), CAIRO_OPERATOR_ATOP);
        canvas.with({.about = middle, .turn = 20}, [&] {
            canvas.fill(around(middle, width, area.h * 2),
                        Paint{white.alpha(0), white.alpha(strength), white.alpha(0)}.across());
        });
    });
}

void sign(Canvas& canvas, Sign which, Point centre, double size, Color outline, const Paint& fill) {
    const Path strokes = strokesOf(which).scaled(size * 0.36, size * 0.36).moved(centre.x, centre.y);
    // The lowered copy gives the mark its depth. The narrower fill leaves a border of 0.08 of the
    // size on each side, which is 4 at a size of 50.
    canvas.stroke(strokes.moved(0, size * 0.05), outline, size * 0.4);
    canvas.stroke(strokes, outline, size * 0.4);
    canvas.stroke(strokes, fill, size * 0.24);
}

} // namespace baker
