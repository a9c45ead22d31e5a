/*
 * Measures and rasterises the characters of one font file, and hands those it lacks to a fallback
 * font. Measures come from an unhinted face that stays at 1000 pixels to the em, and are cached in
 * ems. Pictures come from a second face, whose size follows each request, and are cut down to
 * their ink. The constructor finds out once whether the figures are old-style, and rasterise()
 * then stretches them.
 */
#include "engine/text/Face.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// SDL_ttf measures in whole pixels; at this size they are fine enough.
constexpr int measuringSize = 1000;

struct Metrics {
    int left = 0, bottom = 0, top = 0, advance = 0;
};

Metrics metricsOf(TTF_Font* face, char32_t character) {
    Metrics metrics;
    TTF_GlyphMetrics32(face, character, &metrics.left, nullptr, &metrics.bottom, &metrics.top,
                       &metrics.advance);
    return metrics;
}

/// Cuts the ink out of a white-on-clear picture of a whole line, whose pen stood at `pen`.
Mask inkOf(const SDL_Surface& line, SDL_Point pen) {
    // Blended pictures have 32-bit pixels with the opacity in the top byte. The pitch is in bytes,
    // hence the division by 4.
    const auto opacity = [&line](int x, int y) {
        return static_cast<std::uint8_t>(static_cast<const Uint32*>(line.pixels)[y * line.pitch / 4 + x] >>
                                         24);
    };
    // The bounds start inside out, so a picture without ink leaves left >= right and gives an
    // empty mask. Right and bottom are exclusive.
    int left = line.w, right = 0, top = line.h, bottom = 0;
    for (int y = 0; y < line.h; ++y)
        for (int x = 0; x < line.w; ++x)
            if (opacity(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
    if (left >= right)
        return {};
    // Positions now count from the pen, with y downwards: ink from row 200 over a baseline at row
    // 750 has its top at -550.
    Mask mask{left - pen.x, top - pen.y, right - left, bottom - top};
    mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
    std::uint8_t* covered = mask.coverage.data();
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            *covered++ = opacity(x, y);
    return mask;
}

} // namespace

// library_ is declared before the faces, so SDL_ttf starts before they open and quits after they
// close.
Font::Font(const std::string& file, std::shared_ptr<Font> fallback)
    : measuring_(required(TTF_OpenFont(file.c_str(), measuringSize), file.c_str())),
      drawing_(required(TTF_OpenFont(file.c_str(), measuringSize), file.c_str())),
      drawingSize_(measuringSize),
      fallback_(std::move(fallback)) {
    TTF_SetFontHinting(measuring_.get(), TTF_HINTING_NONE);
    // Light hinting sharpens the horizontal edges and leaves the widths as measured.
    TTF_SetFontHinting(drawing_.get(), TTF_HINTING_LIGHT);
    capHeight_ = static_cast<double>(metricsOf(measuring_.get(), 'H').top) / measuringSize;
    // The 9 must reach more than 40 thousandths of an em below the baseline; the slight overshoot
    // of a round figure doesn't count.
    oldStyleFigures_ = metricsOf(measuring_.get(), '9').bottom < -measuringSize / 25;
}

double Font::advance(char32_t character) {
    const auto [known, isNew] = advances_.try_emplace(character);
    if (isNew)
        known->second =
            borrows(character)
                ? fallback_->advance(character)
                : static_cast<double>(metricsOf(measuring_.get(), character).advance) / measuringSize;
    return known->second;
}

// If "|AV|" measures 1.82, "||" 0.5 and each letter 0.7, the kerning is -0.08. A pair with a
// borrowed character keeps the 0 that try_emplace put in, since no single face holds both
// measures.
double Font::kerning(char32_t first, char32_t second) {
    const auto [known, isNew] = kernings_.try_emplace(std::uint64_t{first} << 32 | second);
    // SDL_ttf applies OpenType kerning only when it shapes a text, so the pair is measured as one. The
    // bars keep overhanging ink out of the width.
    if (isNew && !borrows(first) && !borrows(second))
        known->second = measure(std::u32string{'|', first, second, '|'}) - measure(U"||") - advance(first) -
                        advance(second);
    return known->second;
}

Mask Font::rasterise(char32_t character, int pixelsPerEm) {
    if (borrows(character))
        return fallback_->rasterise(character, pixelsPerEm);
    TTF_Font* face = drawing_.get();
    // exchange() records the new size and returns the old one, so the face is resized, and loses
    // its caches, only on a real change.
    if (std::exchange(drawingSize_, pixelsPerEm) != pixelsPerEm)
        TTF_SetFontSize(face, pixelsPerEm);
    const Surface line(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
    if (!line)
        return {};
    const Metrics metrics = metricsOf(face, character);
    // SDL_ttf moves the picture right when ink begins left of the pen, so a left of -3 puts the
    // pen at x 3. The baseline likewise moves down for a glyph taller than the ascent.
    Mask ink = inkOf(*line, {std::max(0, -metrics.left), std::max(TTF_FontAscent(face), metrics.top)});
    if (!oldStyleFigures_ || character < '0' || character > '9')
        return ink;
    // 'O' is no figure, so this call goes no deeper. It gives the rows that the figure must fill.
    const Mask capital = rasterise('O', pixelsPerEm);
    return ink.stretched(capital.top, capital.height);
}

// Without a fallback this is false, and the font draws whatever it has for a missing character.
bool Font::borrows(char32_t character) const {
    return fallback_ && !TTF_GlyphIsProvided32(measuring_.get(), character);
}

double Font::measure(std::u32string_view characters) const {
    int width = 0;
    TTF_SizeUTF8(measuring_.get(), encodeUtf8(characters).c_str(), &width, nullptr);
    return static_cast<double>(width) / measuringSize;
}

} // namespace engine
