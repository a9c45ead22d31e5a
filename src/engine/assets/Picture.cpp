/*
 * Turns the bytes of a PNG or JPG into a page, either at once or when its pixels are needed. Both
 * ways check the size in the header before anything is decoded. decodePixels tries the fast PNG
 * decoder, falls back on SDL_image, and converts the result if it is not in the page's format.
 * measurePage gives the page its size and a function that owns the bytes and decodes them later.
 */
#include "engine/assets/Picture.h"

#include "engine/assets/BigEndian.h"
#include "engine/assets/PlainPng.h"
#include "engine/sdl/Page.h"

#include <SDL_image.h>

namespace engine {
namespace {

constexpr std::uint32_t longestSide = 4096;

struct Size {
    std::uint32_t width = 0, height = 0;
};

Size pngSize(std::string_view bytes) {
    constexpr std::uint32_t headerChunk = 0x49484452;
    // The header has to be the first chunk, with its type at byte 12, the width at 16 and the
    // height at 20.
    return bigEndian(bytes, 12, 4) == headerChunk ? Size{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)}
                                                  : Size{};
}

Size jpgSize(std::string_view bytes) {
    // Starts behind the two bytes that open the file and goes from marker to marker. Beyond the
    // end bigEndian gives 0, which is not 0xFF, so a file cut short ends the loop.
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xFF;) {
        const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
        // C0 to CF open a frame, except for these three. The height is stored before the width.
        if ((marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        // Markers without a length have no place before the frame's header, and could hide another.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA))
            break;
        // A second 0xFF is only padding, so one byte is skipped. Otherwise the length counts its
        // own two bytes but not the marker's: a length of 16 moves on by 18.
        at += marker == 0xFF ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return {};
}

bool isPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG");
}

Size checkedSize(std::string_view bytes) {
    const Size size = isPng(bytes) ? pngSize(bytes) : bytes.starts_with("\xFF\xD8") ? jpgSize(bytes) : Size{};
    if (size.width == 0 || size.height == 0)
        throw std::runtime_error("it is no PNG or JPG");
    if (size.width > longestSide || size.height > longestSide)
        throw std::runtime_error("it is too large");
    return size;
}

bool endsWhole(std::string_view bytes) {
    return bytes.ends_with(isPng(bytes) ? "IEND\xAE\x42\x60\x82" : "\xFF\xD9");
}

Surface decodePixels(std::string_view bytes) {
    // The size is read first, as a few bytes can claim gigabytes.
    if (const auto [width, height] = checkedSize(bytes); isPng(bytes))
        if (Surface pixels = decodePlainPng(bytes, static_cast<int>(width), static_cast<int>(height)))
            return pixels;

    // SDL_image would start its decoders on first use, without a lock.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // SDL_image's loaders leave the source open, so the handle closes it.
    const Handle<SDL_RWops, SDL_RWclose> source(
        required(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), "it can't be read"));
    Surface pixels(required(isPng(bytes) ? IMG_LoadPNG_RW(source.get()) : IMG_LoadJPG_RW(source.get()),
                            "it is damaged"));
    if (pixels->format->format != Page::format)
        pixels.reset(
            required(SDL_ConvertSurfaceFormat(pixels.get(), Page::format, 0), "it can't be converted"));
    return pixels;
}

} // namespace

std::shared_ptr<Page> decodePage(std::string_view bytes) {
    return std::make_shared<Page>(decodePixels(bytes));
}

std::shared_ptr<Page> measurePage(std::string bytes) {
    // A file without its end mark is decoded now, so that damage throws here and not at a later
    // draw.
    if (!endsWhole(bytes))
        return decodePage(bytes);
    const Size size = checkedSize(bytes);
    return std::make_shared<Page>(size.width, size.height,
                                  [bytes = std::move(bytes)] { return decodePixels(bytes); });
}

} // namespace engine
