#include "engine/text/DrawText.h"

#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// In ems.
constexpr double outlineSpread = 0.06;

bool onlyMoves(const Matrix& matrix) {
    return std::abs(matrix.a - 1) + std::abs(matrix.b) + std::abs(matrix.c) + std::abs(matrix.d - 1) < 1e-4;
}

/// Scaled text takes the next of three sizes to the octave, and none below half its own, so that a zoom
/// puts only a few sets of glyphs into the atlas.
double bucketed(double scale) {
    return std::exp2(std::ceil(std::log2(std::max(scale, 0.5)) * 3 - 0.2) / 3);
}

Point rounded(Point point) {
    return {std::floor(point.x + 0.5), std::floor(point.y + 0.5)};
}

/// One set of glyphs, and how it goes onto the stage.
class Lettering {
public:
    Lettering(Painter& painter, const TextLayout& layout, const Placement& placement)
        : painter_(painter), layout_(layout), placement_(placement) {
        const double density = painter.density();
        const double wanted = layout.size * density * bucketed(placement.scale());
        pixelsPerEm_ = static_cast<int>(std::clamp(std::round(wanted), 1.0, 1.0 * GlyphAtlas::largestEm));
        onGrid_ = onlyMoves(placement.matrix) && wanted <= GlyphAtlas::largestEm;
        pixel_ = onGrid_ ? 1 / density : layout.size / pixelsPerEm_;
        if (onGrid_) {
            // The text moves as a whole, so its letters keep their distances while it slides.
            const Point origin = rounded(placement.matrix(Point{}) * density) * pixel_;
            placement_.matrix = {.tx = origin.x, .ty = origin.y};
        }
    }

    void draw(Font& font, double spreadInEms, Color color) const {
        const int spread = static_cast<int>(std::lround(spreadInEms * pixelsPerEm_ * 4));
        for (const TextLayout::Letter& letter : layout_.letters) {
            const auto& [texture, area] =
                painter_.glyphs().glyph({&font, letter.character, pixelsPerEm_, spread});
            const Point pen = onGrid_ ? rounded(letter.pen * painter_.density()) * pixel_ : letter.pen;
            painter_.quad(
                texture,
                {pen.x + area.x * pixel_, pen.y + area.y * pixel_, area.width * pixel_, area.height * pixel_},
                placement_, color);
        }
    }

private:
    Painter& painter_;
    const TextLayout& layout_;
    Placement placement_;
    int pixelsPerEm_;
    bool onGrid_;
    /// A glyph's pixel, in the text's units.
    double pixel_;
};

} // namespace

void drawText(Painter& painter, const TextLayout& layout, const TextStyle& style,
              const Placement& placement) {
    const Rect& lines = layout.bounds;
    const double overhang = layout.size / 2;
    const Rect ink{lines.x - overhang, lines.y - overhang, lines.width + 2 * overhang,
                   lines.height + 2 * overhang};
    if (layout.letters.empty() || !(placement.alpha > 0 && placement.scale() > 0) ||
        !painter.shows(placement.matrix(ink)))
        return;
    const Lettering lettering(painter, layout, placement);
    if (style.outline)
        lettering.draw(*style.font, boldSpread(style) + outlineSpread, *style.outline);
    lettering.draw(*style.font, boldSpread(style), style.color);
}

} // namespace engine
