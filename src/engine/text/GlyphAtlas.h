#pragma once

#include "engine/Texture.h"

#include <unordered_map>
#include <vector>

namespace engine {

class Font;
struct Mask;

/// The one page that holds every glyph in use, in white, and a white texel for shapes. It is made when
/// first needed. When it is full it starts again on a new page, while the old one lasts for as long as
/// the batch under way needs it.
class GlyphAtlas {
public:
    static constexpr int largestEm = 320;

    struct Key {
        Font* font;
        char32_t character;
        /// At most `largestEm`.
        int pixelsPerEm;
        /// Quarters of a pixel by which the shape is grown.
        int spread;

        bool operator==(const Key&) const = default;
    };

    struct Glyph {
        /// Empty for a blank.
        Texture texture;
        /// In pixels, from the pen on the baseline.
        Rect area;
    };

    /// Both results are good until the next call.
    const Glyph& glyph(const Key& key);
    const Texture& white();

    /// Pixels to the stage unit. A denser screen gets a larger page.
    void setDensity(double density);
    double density() const { return density_; }
    std::size_t bytes() const;

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };
    /// A row of glyphs of about one height, filled from the left.
    struct Shelf {
        int top, height, used;
    };

    int pageSide() const;
    void startPage();
    Shelf* shelfFor(const Mask& mask);
    Texture place(const Mask& mask);

    double density_ = 1;
    std::shared_ptr<Page> page_;
    Texture white_;
    std::vector<Shelf> shelves_;
    std::unordered_map<Key, Glyph, Hash> glyphs_;
};

} // namespace engine
