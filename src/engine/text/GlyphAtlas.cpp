/*
 * Keeps glyph pictures by font, character, size and spread, packed in shelves on one page. glyph()
 * looks up its key, or else rasterises the character, grows it and has it placed. When no shelf
 * has room, place() starts a new page, which drops the shelves and the glyphs together because
 * both describe the old one.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/sdl/Page.h"
#include "engine/text/Face.h"

namespace engine {

std::size_t GlyphAtlas::Hash::operator()(const Key& key) const {
    return std::hash<Font*>()(key.font) ^ key.character ^ std::size_t(key.pixelsPerEm) << 32 ^
           std::size_t(key.spread) << 48;
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(const Key& key) {
    if (const auto known = glyphs_.find(key); known != glyphs_.end())
        return known->second;
    Glyph glyph;
    // Blanks are stored as well, with an empty texture, so they are not rasterised again.
    if (const Mask ink = key.font->rasterise(key.character, key.pixelsPerEm); ink.width > 0) {
        const Mask mask = ink.grown(key.spread / 4.0);
        glyph.texture = place(mask);
        glyph.area = {static_cast<double>(mask.left), static_cast<double>(mask.top), glyph.texture.width(),
                      glyph.texture.height()};
    }
    // Stored only now, because place() may have emptied glyphs_; an entry made before it could be
    // gone.
    return glyphs_[key] = std::move(glyph);
}

const Texture& GlyphAtlas::white() {
    if (!page_)
        startPage();
    return white_;
}

void GlyphAtlas::setDensity(double density) {
    density_ = density;
    // Glyphs survive a change within one band, such as 1.2 to 1.5, where the side stays 1536.
    if (page_ && page_->height() != pageSide())
        startPage();
}

std::size_t GlyphAtlas::bytes() const {
    return page_ ? page_->bytes() : 0;
}

int GlyphAtlas::pageSide() const {
    return density_ > 1.6 ? 2048 : density_ > 1.1 ? 1536 : 1024;
}

void GlyphAtlas::startPage() {
    constexpr int side = 4;
    page_ = std::make_shared<Page>(pageSide(), pageSide());
    shelves_.clear();
    glyphs_.clear();
    // This needs the new page and the cleared shelves. place() then finds room at once and doesn't
    // call back here.
    white_ = place({.width = side, .height = side, .coverage = std::vector<std::uint8_t>(side * side, 255)});
}

GlyphAtlas::Shelf* GlyphAtlas::shelfFor(const Mask& mask) {
    // Heights round up to the next step, always beyond the mask's own: 20 gives 24, 24 gives 32
    // and 70 gives 80. Glyphs of similar height can so share a shelf.
    const int step = mask.height > 64 ? 16 : 8, height = (mask.height / step + 1) * step;
    for (Shelf& shelf : shelves_)
        if (shelf.height == height && shelf.used + mask.width <= page_->width())
            return &shelf;
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + height > page_->height() || mask.width > page_->width())
        return nullptr;
    return &shelves_.emplace_back(Shelf{top, height, 0});
}

Texture GlyphAtlas::place(const Mask& mask) {
    Shelf* shelf = page_ ? shelfFor(mask) : nullptr;
    if (!shelf) {
        startPage();
        shelf = shelfFor(mask);
    }
    // A mask too large even for an empty page gets an empty texture.
    if (!shelf)
        return {};
    const SDL_Rect area{shelf->used, shelf->top, mask.width, mask.height};
    shelf->used += mask.width;
    page_->stamp(area, mask.coverage);
    return {page_, Rect{1.0 * area.x, 1.0 * area.y, 1.0 * area.w, 1.0 * area.h}, {}};
}

} // namespace engine
