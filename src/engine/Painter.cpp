/*
 * Turns textured areas, convex outlines and polylines into triangles in pixels, and gathers them
 * into batches. Each shape is first tested against the innermost clip, then `use` settles the
 * page, blend and clip of the batch, and only then are vertices and indices added. Fills and
 * strokes take their colour from a white texel, so they go through the same batches as textures.
 * `begin` opens a frame and `finish` flushes the last batch, with clips pushed and popped in pairs
 * between them. `path_` is scratch space that each traced shape overwrites.
 */
#include "engine/Painter.h"

#include "engine/sdl/Page.h"
#include "engine/sdl/Renderer.h"
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// A smooth edge fades over one pixel, half of it on either side of the true edge.
constexpr double feather = 0.5;

// The colour is packed as 0xRRGGBB, and each cast keeps the lowest byte. Opacity is rounded, so
// 0.5 becomes 128; callers have already turned away what is not above 0.
Vertex::Rgba rgba(Color color, double alpha) {
    return {static_cast<std::uint8_t>(color >> 16), static_cast<std::uint8_t>(color >> 8),
            static_cast<std::uint8_t>(color), static_cast<std::uint8_t>(std::min(alpha, 1.0) * 255 + 0.5)};
}

double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

double length(Point vector) {
    return std::sqrt(dot(vector, vector));
}

bool coincide(Point a, Point b) {
    return length(a - b) < 0.01;
}

/// The unit vector to the left of the way from one point to the other.
Point leftOf(Point from, Point to) {
    // With y down, a way to the right (1, 0) gives (0, -1), which is up. The points must differ,
    // or the length divides by zero.
    const Point way = to - from;
    return Point{way.y, -way.x} * (1 / length(way));
}

/// Where two edges meet once each has moved by its unit normal.
Point mitre(Point before, Point after) {
    // Normals at a right angle, (1, 0) and (0, 1), give (1, 1), the true corner. The floor of 0.05
    // keeps a near reversal finite, at most about 6.3 long.
    return (before + after) * (1 / std::max(1 + dot(before, after), 0.05));
}

Point turned(Point vector, double angle) {
    const double cos = std::cos(angle), sin = std::sin(angle);
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

/// A cut across a stroke: the ways from a point of its path to both edges, in half widths.
struct Rib {
    Point centre, left, right;
};

/// Enough steps for an arc to look round.
int arcSteps(double angle, double radius) {
    // A quarter turn at radius 16 takes 1 + 6 steps. The result is never 0, since callers divide
    // by it.
    return 1 + static_cast<int>(std::abs(angle) * std::sqrt(std::min(radius, 400.0)));
}

// Builds a half circle from ribs whose two ends part from the tip, or close on it. At the start
// the angle runs from a quarter turn back to 0, at the end from 0 to a quarter turn, so the cap
// meets the line squarely.
void addCap(std::vector<Rib>& ribs, Point centre, Point left, double radius, bool start) {
    constexpr double quarter = std::numbers::pi / 2;
    const int steps = arcSteps(quarter, radius);
    for (int step = 0; step <= steps; ++step) {
        const double angle = quarter * (start ? step - steps : step) / steps;
        ribs.push_back({centre, turned(left, angle), turned(left * -1, -angle)});
    }
}

/// The outer edge goes round while the inner one waits in its corner, so that a translucent stroke
/// covers nothing twice.
void addJoint(std::vector<Rib>& ribs, Point from, Point centre, Point to, double radius) {
    const Point before = leftOf(from, centre), after = leftOf(centre, to), corner = mitre(before, after);
    // The signed turn from one normal to the next. Above 0 the path bends right on the screen,
    // which puts the outer edge on the left.
    const double angle = std::atan2(cross(before, after), dot(before, after));
    // The inner corner lies this far back along both edges: 5 pixels for a right angle at radius
    // 5. If either edge is shorter, the inner end sweeps opposite the outer one instead.
    const bool cornerFits =
        radius * std::tan(std::abs(angle) / 2) < std::min(length(centre - from), length(to - centre));
    const int steps = arcSteps(angle, radius);
    for (int step = 0; step <= steps; ++step) {
        const Point swept = turned(before, angle * step / steps), inner = cornerFits ? corner : swept;
        ribs.push_back(angle > 0 ? Rib{centre, swept, inner * -1} : Rib{centre, inner, swept * -1});
    }
}

// Needs at least two points with no neighbours alike; `trace` drops the repeats and `stroke`
// checks the count.
std::vector<Rib> ribsAlong(std::span<const Point> path, double radius) {
    std::vector<Rib> ribs;
    const std::size_t last = path.size() - 1;
    addCap(ribs, path[0], leftOf(path[0], path[1]), radius, true);
    for (std::size_t i = 1; i < last; ++i)
        addJoint(ribs, path[i - 1], path[i], path[i + 1], radius);
    addCap(ribs, path[last], leftOf(path[last - 1], path[last]), radius, false);
    return ribs;
}

} // namespace

double Placement::scale() const {
    // The root of the determinant: scales of 2 and 8 give 4. Rotation does not change it, and the
    // absolute value allows for mirroring.
    return std::sqrt(std::abs(matrix.a * matrix.d - matrix.b * matrix.c));
}

Painter::Painter(GlyphAtlas& glyphs, Renderer* renderer) : glyphs_(glyphs), renderer_(renderer) {}

void Painter::begin(double density) {
    density_ = density;
    glyphs_.setDensity(density);
    clips_.assign(1, stageRect);
    drawCalls_ = 0;
}

int Painter::finish() {
    flush();
    // Goes after the flush, which still draws with this page. Without a current page, the first
    // shape of the next frame has to set the batch up anew.
    page_.reset();
    return drawCalls_;
}

void Painter::quad(const Texture& texture, const Rect& area, const Placement& placement, Color tint,
                   Blend blend) {
    const Matrix& matrix = placement.matrix;
    const Point origin = matrix(Point{area.x, area.y});
    const Point across{matrix.a * area.width, matrix.b * area.width};
    const Point down{matrix.c * area.height, matrix.d * area.height};
    const Point centre = origin + (across + down) * 0.5;
    // The size of the upright box around the turned area. A unit square at 45 degrees gives 0.707
    // + 0.707 in both directions.
    const double width = std::abs(across.x) + std::abs(down.x),
                 height = std::abs(across.y) + std::abs(down.y);
    if (!texture || !(placement.alpha > 0) ||
        !shows({centre.x - width / 2, centre.y - height / 2, width, height}))
        return;

    // Has to come before `texelSize_` and the vertex count are read, because it may flush and
    // change both.
    use(texture.page(), blend);
    const Vertex::Rgba color = rgba(tint, placement.alpha);
    const auto corner = [&](Point at, double u, double v) {
        vertices_.push_back({static_cast<float>(at.x * density_), static_cast<float>(at.y * density_), color,
                             static_cast<float>(u * texelSize_.x), static_cast<float>(v * texelSize_.y)});
    };
    const int first = static_cast<int>(vertices_.size());
    if (const Folding* folding = texture.folding()) {
        const auto& [columns, rows] = *folding;
        // Stored row by row, so a vertex sits at first + row * foldStops + column, as `addPatches`
        // expects.
        for (int row = 0; row < foldStops; ++row)
            for (int column = 0; column < foldStops; ++column)
                corner(origin + across * (columns.stops[column] / columns.length) +
                           down * (rows.stops[row] / rows.length),
                       columns.texels[column], rows.texels[row]);
        return addPatches(*folding, first);
    }
    const Rect& region = texture.region();
    corner(origin, region.x, region.y);
    corner(origin + across, region.right(), region.y);
    corner(origin + across + down, region.right(), region.bottom());
    corner(origin + down, region.x, region.bottom());
    addQuad(first, first + 1, first + 2, first + 3);
}

void Painter::fill(std::span<const Point> outline, const Placement& placement, Color color) {
    if (!(placement.alpha > 0) || !trace(outline, placement.matrix, 0))
        return;
    // A closed outline repeats its first point, which would leave an edge of no length and no
    // normal.
    if (coincide(path_.front(), path_.back()))
        path_.pop_back();
    const int count = static_cast<int>(path_.size());
    // Twice the signed area, positive when the outline runs clockwise on the screen. A square of
    // one pixel gives 2 or -2; points and straight lines give about 0 and are dropped.
    double area = 0;
    for (int i = 0; i < count; ++i)
        area += cross(path_[i], path_[(i + 1) % count]);
    if (std::abs(area) < 0.01)
        return;

    const Vertex ink = solid(color, placement.alpha);
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        const Point at = path_[i];
        // The normals point left, which is outwards only for a clockwise outline, so the sign of
        // the area turns them round for the other.
        const Point outwards = mitre(leftOf(path_[(i + count - 1) % count], at), leftOf(at, path_[next])) *
                               std::copysign(feather, area);
        addVertex(ink, at - outwards, false);
        addVertex(ink, at + outwards, true);
        // The fading band along this edge, between the opaque inner vertices (even) and the clear
        // outer ones (odd).
        addQuad(first + 2 * i, first + 2 * i + 1, first + 2 * next + 1, first + 2 * next);
        // The inside is a fan from the first inner vertex, which is why the outline must be
        // convex. The edges that touch that vertex are skipped: four corners give two triangles.
        if (i > 0 && next > 0)
            indices_.insert(indices_.end(), {first, first + 2 * i, first + 2 * next});
    }
}

void Painter::stroke(std::span<const Point> points, double width, const Placement& placement, Color color) {
    const double onStage = width * placement.scale();
    if (!(placement.alpha > 0 && onStage > 0) || !trace(points, placement.matrix, onStage) ||
        path_.size() < 2)
        return;

    // A line thinner than a pixel is drawn fainter instead.
    const double pixels = onStage * density_, radius = std::max(pixels / 2, feather);
    const Vertex ink = solid(color, placement.alpha * std::min(pixels, 1.0));
    const int first = static_cast<int>(vertices_.size());
    for (const Rib& rib : ribsAlong(path_, radius)) {
        const int here = static_cast<int>(vertices_.size());
        addVertex(ink, rib.centre + rib.left * (radius + feather), true);
        addVertex(ink, rib.centre + rib.left * (radius - feather), false);
        addVertex(ink, rib.centre + rib.right * (radius - feather), false);
        addVertex(ink, rib.centre + rib.right * (radius + feather), true);
        // Each rib has four vertices, clear, opaque, opaque and clear, so the same edge on the rib
        // before is four back. The first rib has nothing to join.
        for (int band = here; here > first && band < here + 3; ++band)
            addQuad(band - 4, band - 3, band + 1, band);
    }
}

void Painter::pushClip(const Rect& clip) {
    // Intersecting with the clip below means that a nested clip can only narrow what shows.
    clips_.push_back(clips_.back().intersection(clip));
}

void Painter::popClip() {
    clips_.pop_back();
}

void Painter::use(const std::shared_ptr<Page>& page, Blend blend) {
    if (page == page_ && blend == blend_ && clips_.back() == batchClip_)
        return;
    // The gathered triangles belong to the old page, blend and clip, so they are drawn before
    // those change.
    flush();
    page_ = page;
    texelSize_ = {1.0 / page->width(), 1.0 / page->height()};
    blend_ = blend;
    batchClip_ = clips_.back();
}

void Painter::flush() {
    if (!indices_.empty()) {
        if (renderer_)
            renderer_->draw(*page_, blend_, batchClip_, vertices_, indices_);
        ++drawCalls_;
    }
    // Both lists go together, because indices count from the start of the batch.
    vertices_.clear();
    indices_.clear();
}

// The margin and the visibility test are in stage units, while `path_` is in pixels.
bool Painter::trace(std::span<const Point> points, const Matrix& matrix, double margin) {
    path_.clear();
    Point least{INFINITY, INFINITY}, most{-INFINITY, -INFINITY};
    for (const Point point : points) {
        const Point at = matrix(point);
        // One test covers both coordinates: a NaN or an infinity in either leaves the sum not
        // finite.
        if (!std::isfinite(at.x + at.y))
            continue;
        least = {std::min(least.x, at.x), std::min(least.y, at.y)};
        most = {std::max(most.x, at.x), std::max(most.y, at.y)};
        if (path_.empty() || !coincide(path_.back(), at * density_))
            path_.push_back(at * density_);
    }
    const Point size = most - least;
    return !path_.empty() &&
           shows({least.x - margin, least.y - margin, size.x + 2 * margin, size.y + 2 * margin});
}

Vertex Painter::solid(Color color, double alpha) {
    const Texture& white = glyphs_.white();
    // Comes first, since the texture coordinates below depend on the page's `texelSize_`. The
    // position is left for `addVertex`.
    use(white.page(), Blend::Normal);
    const Point texel = white.region().centre();
    return {0, 0, rgba(color, alpha), static_cast<float>(texel.x * texelSize_.x),
            static_cast<float>(texel.y * texelSize_.y)};
}

void Painter::addVertex(Vertex vertex, Point position, bool clear) {
    vertex.x = static_cast<float>(position.x);
    vertex.y = static_cast<float>(position.y);
    // The colour stays and only the opacity goes to 0, so the edge fades without changing hue.
    if (clear)
        vertex.color.alpha = 0;
    vertices_.push_back(vertex);
}

void Painter::addPatches(const Folding& folding, int first) {
    // Two equal stops enclose nothing, and such a row or column gets no triangles.
    const auto spans = [](const Fold& fold, int stop) { return fold.stops[stop] < fold.stops[stop + 1]; };
    for (int row = 0; row + 1 < foldStops; ++row)
        for (int column = 0; column + 1 < foldStops; ++column)
            if (const int at = first + row * foldStops + column;
                spans(folding.down, row) && spans(folding.across, column))
                addQuad(at, at + 1, at + foldStops + 1, at + foldStops);
}

// The corners must go round the quad in order, as both triangles share the diagonal from a to c.
void Painter::addQuad(int a, int b, int c, int d) {
    for (const int index : {a, b, c, a, c, d})
        indices_.push_back(index);
}

} // namespace engine
