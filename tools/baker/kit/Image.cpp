/*
 * Turns a canvas into straight-alpha pixels and writes them to a file. Construction first divides
 * the alpha out of each pixel, then gives transparent pixels a neighbour's colour. Saving picks
 * libpng or stb by the file's ending.
 */
#include "kit/Image.h"

#include <png.h>
#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>

namespace baker {
namespace {

Image::Pixel straightened(unsigned argb) {
    const unsigned alpha = argb >> 24;
    if (alpha == 0)
        return {};
    auto channel = [&](int shift) {
        const unsigned value = argb >> shift & 255;
        // Adding half of alpha rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) /
        // 128 = 128. The cap keeps a channel above its alpha from wrapping in the byte.
        return static_cast<unsigned char>(alpha == 255 ? value
                                                       : std::min(255U, (value * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<unsigned char>(alpha)};
}

// Searches the 3 x 3 block, cut at the picture's edges. With no ink there, the result stays
// transparent black.
Image::Pixel strongestAround(const Image& image, int x, int y) {
    Image::Pixel best;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height - 1); ++row)
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width - 1); ++column)
            if (image.at(column, row).a > best.a)
                best = image.at(column, row);
    return best;
}

/// The fast way uses no filter, which is also what the game decodes fastest.
bool savePng(const Image& image, const std::string& file) {
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(image.width),
                     .height = static_cast<png_uint_32>(image.height),
                     .format = PNG_FORMAT_RGBA,
                     .flags = PNG_IMAGE_FLAG_FAST};
    // The second 0 is the row stride and tells libpng that rows follow each other without gaps.
    return png_image_write_to_file(&header, file.c_str(), 0, image.pixels.data(), 0, nullptr);
}

} // namespace

Image::Image(int columns, int rows)
    : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {}

Image::Image(const Canvas& canvas) : Image(canvas.width(), canvas.height()) {
    std::transform(canvas.pixels(), canvas.pixels() + pixels.size(), pixels.begin(), straightened);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (at(x, y).a == 0) {
                at(x, y) = strongestAround(*this, x, y);
                // Alpha goes back to 0 at once, so pixels visited later do not mistake this one
                // for ink and the colour spreads by one pixel only.
                at(x, y).a = 0;
            }
}

void Image::save(const std::string& file) const {
    // The ending is matched by case. JPG has no alpha, so stb drops that channel and transparent
    // pixels show their stored colour.
    const bool jpg = file.ends_with(".jpg");
    if (!jpg && !file.ends_with(".png"))
        throw std::runtime_error(file + " ends in neither .png nor .jpg");
    if (!(jpg ? stbi_write_jpg(file.c_str(), width, height, 4, pixels.data(), 94) : savePng(*this, file)))
        throw std::runtime_error("cannot write " + file);
}

} // namespace baker
