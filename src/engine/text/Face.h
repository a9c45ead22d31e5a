#pragma once

#include "engine/sdl/Handles.h"
#include "engine/text/Mask.h"

#include <SDL_ttf.h>

#include <unordered_map>

namespace engine {

/// One font file. Its measures are in ems, so a layout is the same at every density, and are cached.
class Font {
public:
    /// Throws when the file is no font.
    Font(const std::string& file, std::shared_ptr<Font> fallback);

    double capHeight() const { return capHeight_; }
    double advance(char32_t character);
    /// What to add to the first one's advance.
    double kerning(char32_t first, char32_t second);
    /// Old-style figures, which make an amount hop along its line, come out as tall as the capitals.
    Mask rasterise(char32_t character, int pixelsPerEm);

private:
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    };

    bool borrows(char32_t character) const;
    double measure(std::u32string_view characters) const;

    Library library_;
    /// A change of size empties a face's caches, so measuring has a face of its own.
    Handle<TTF_Font, TTF_CloseFont> measuring_, drawing_;
    int drawingSize_;
    std::shared_ptr<Font> fallback_;
    double capHeight_ = 0;
    bool oldStyleFigures_ = false;
    std::unordered_map<char32_t, double> advances_;
    std::unordered_map<std::uint64_t, double> kernings_;
};

} // namespace engine
