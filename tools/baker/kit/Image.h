#pragma once

#include "kit/Canvas.h"

#include <string>

namespace baker {

/// Straight-alpha pixels on their way into a file.
struct Image {
    struct Pixel {
        unsigned char r = 0, g = 0, b = 0, a = 0;

        bool operator==(const Pixel&) const = default;
    };

    int width, height;
    std::vector<Pixel> pixels;

    Image(int columns, int rows);
    /// Transparent pixels beside the ink take its colour, so that linear filtering shows no dark fringe.
    explicit Image(const Canvas& canvas);

    Pixel& at(int x, int y) { return pixels[y * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[y * width + x]; }

    /// As PNG or JPG, by the file's ending. Throws when that fails.
    void save(const std::string& file) const;
};

} // namespace baker
