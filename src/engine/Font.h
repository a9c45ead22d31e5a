#pragma once

#include "engine/Faults.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A face whose glyphs are drawn from the one glyph atlas. It stays valid for as long as it is held.
class Font;
class GlyphAtlas;

/// The faces of a folder, by file name without extension. "fallback" lends the characters they lack.
class Fonts {
public:
    Fonts(std::string folder, Faults& faults);
    ~Fonts();

    /// A face that can't be had is reported and gives null, with which a text draws nothing.
    std::shared_ptr<Font> get(std::string_view name);

    GlyphAtlas& atlas() const { return *atlas_; }

private:
    std::shared_ptr<Font> open(const std::string& file, std::shared_ptr<Font> fallback);

    std::string folder_;
    Faults& faults_;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> faces_;
    std::unique_ptr<GlyphAtlas> atlas_;
};

} // namespace engine
