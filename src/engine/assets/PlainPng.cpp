/*
 * Decodes unfiltered RGBA PNGs in the very buffer that the surface will own. After a check of the
 * header, compressedRows joins the compressed data, which is inflated, rid of its filter bytes and
 * wrapped as a surface. Other kinds and failures give null, so the caller can turn to another
 * decoder.
 */
#include "engine/assets/PlainPng.h"

#include "engine/assets/BigEndian.h"
#include "engine/sdl/Page.h"

#include <libdeflate.h>

#include <cstring>

namespace engine {
namespace {

std::string compressedRows(std::string_view bytes) {
    constexpr std::size_t signature = 8, lengthAndType = 8, checksum = 4;
    std::string stream;
    for (std::size_t at = signature; at + lengthAndType <= bytes.size();) {
        const std::size_t length = bigEndian(bytes, at, 4);
        // The data chunks together form one zlib stream, and can't be inflated one by one.
        if (bytes.substr(at + 4, 4) == "IDAT")
            stream += bytes.substr(at + lengthAndType, length);
        // A chunk with 13 bytes of data takes 8 + 13 + 4 = 25.
        at += lengthAndType + length + checksum;
    }
    return stream;
}

} // namespace

Surface decodePlainPng(std::string_view bytes, int width, int height) {
    constexpr std::size_t depthAt = 24, interlaceAt = 28;
    constexpr std::uint32_t rgbaOfEightBits = 0x0806;
    if (bigEndian(bytes, depthAt, 2) != rgbaOfEightBits || bigEndian(bytes, interlaceAt, 1) != 0)
        return nullptr;

    // Each row comes with a byte that names its filter. They are inflated in place and then closed up.
    const std::size_t pitch = std::size_t{Page::bytesPerPixel} * width, size = (pitch + 1) * height;
    // Allocated by SDL, because the surface will free it with SDL_free.
    Handle<std::uint8_t, SDL_free> pixels(static_cast<std::uint8_t*>(SDL_malloc(size)));
    const Handle<libdeflate_decompressor, libdeflate_free_decompressor> inflater(
        libdeflate_alloc_decompressor());
    const std::string stream = compressedRows(bytes);
    // With null for the actual size, libdeflate succeeds only if the output fills the buffer
    // exactly: 123 bytes for 10 by 3 pixels.
    if (!pixels || !inflater ||
        libdeflate_zlib_decompress(inflater.get(), stream.data(), stream.size(), pixels.get(), size,
                                   nullptr) != LIBDEFLATE_SUCCESS)
        return nullptr;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* filter = pixels.get() + y * (pitch + 1);
        if (*filter != 0)
            return nullptr;
        // Row y moves forward by y + 1 bytes and can overlap itself, hence memmove. Going from the
        // top down, no row is overwritten before it has moved.
        std::memmove(pixels.get() + y * pitch, filter + 1, pitch);
    }

    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 32,
                                                       static_cast<int>(pitch), Page::format));
    if (surface) {
        // Without this flag the surface frees its pixels.
        surface->flags &= ~SDL_PREALLOC;
        // Released only now, so that the handle still frees the pixels if no surface was made.
        surface->pixels = pixels.release();
    }
    return surface;
}

} // namespace engine
