/*
 * Carries a picture's pixels from memory to a texture. Changes widen a single range of stale rows,
 * and uploads move its top down until it is empty. The pixels are then dropped unless they are to
 * be kept, which leaves the texture as the only copy. A picture that was put off is decoded before
 * its first upload, or before something is pasted on it.
 */
#include "engine/sdl/Page.h"

#include "engine/sdl/Renderer.h"

#include <algorithm>

namespace engine {

// The size is read before the surface is moved from, as members are set in the order of their
// declaration.
Page::Page(Surface pixels)
    : width_(pixels->w), height_(pixels->h), pixels_(std::move(pixels)), staleBottom_(height_) {}

Page::Page(int width, int height, std::function<Surface()> decode)
    : width_(width), height_(height), decode_(std::move(decode)), staleBottom_(height) {}

Page::Page(int width, int height)
    : width_(width),
      height_(height),
      pixels_(required(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), "no room for a page")),
      keepsPixels_(true) {}

Page::~Page() {
    if (texture_ && !owner_.expired())
        SDL_DestroyTexture(texture_);
}

void Page::stamp(const SDL_Rect& area, std::span<const std::uint8_t> opacities) {
    const std::uint8_t* opacity = opacities.data();
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row = static_cast<std::uint8_t*>(pixels_->pixels) + y * pixels_->pitch + area.x * bytesPerPixel;
        std::fill_n(row, area.w * bytesPerPixel, std::uint8_t{255});
        for (int x = 0; x < area.w; ++x)
            row[x * bytesPerPixel + 3] = *opacity++;
    }
    markStale(area);
}

bool Page::paste(const SDL_Rect& area, const Page& source) {
    if (!source.pixels_)
        return false;
    // Decoding later would replace the pixels and lose what was pasted.
    decodeIfPutOff();
    if (pixels_) {
        markStale(area);
        return SDL_SoftStretchLinear(source.pixels_.get(), nullptr, pixels_.get(), &area) == 0;
    }
    // The pixels are gone, so the stretched picture goes straight to the texture.
    const Page patch(area.w, area.h);
    return !owner_.expired() &&
           SDL_SoftStretchLinear(source.pixels_.get(), nullptr, patch.pixels_.get(), nullptr) == 0 &&
           SDL_UpdateTexture(texture_, &area, patch.pixels_->pixels, patch.pixels_->pitch) == 0;
}

void Page::decodeIfPutOff() {
    if (decode_)
        pixels_ = decode_();
    decode_ = {};
}

void Page::markStale(const SDL_Rect& area) {
    // An empty range is replaced, not widened from where it last ended. Otherwise rows 10 to 20
    // and then 40 to 50 become 10 to 50, with those between sent as well.
    const bool fresh = staleTop_ == staleBottom_;
    staleTop_ = fresh ? area.y : std::min(staleTop_, area.y);
    staleBottom_ = fresh ? area.y + area.h : std::max(staleBottom_, area.y + area.h);
}

bool Page::uploadStrip(Renderer& renderer) {
    constexpr int stripPixels = 128 * 1024;
    if (staleTop_ == staleBottom_)
        return false;
    // The 1 lets even a very wide page move on. At a width of 1024, a strip has 1 + 128 = 129
    // rows.
    upload(renderer, std::min(staleBottom_ - staleTop_, 1 + stripPixels / width_));
    return true;
}

SDL_Texture* Page::textureIn(Renderer& renderer) {
    if (staleTop_ != staleBottom_)
        upload(renderer, staleBottom_ - staleTop_);
    return owner_.expired() ? nullptr : texture_;
}

void Page::upload(Renderer& renderer, int rows) {
    decodeIfPutOff();
    if (owner_.expired()) {
        texture_ =
            SDL_CreateTexture(renderer.handle().get(), format, SDL_TEXTUREACCESS_STATIC, width_, height_);
        owner_ = renderer.handle();
    }
    const SDL_Rect area{0, staleTop_, width_, rows};
    const auto* first = static_cast<const std::uint8_t*>(pixels_->pixels) + staleTop_ * pixels_->pitch;
    if (texture_)
        SDL_UpdateTexture(texture_, &area, first, pixels_->pitch);
    // Rows count as sent even without a texture, so that `uploadStrip` comes to an end.
    staleTop_ += rows;
    if (staleTop_ == staleBottom_ && !keepsPixels_)
        pixels_.reset();
}

} // namespace engine
