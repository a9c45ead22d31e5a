#pragma once

#include "engine/sdl/Handles.h"

#include <cstdint>
#include <functional>
#include <span>

namespace engine {

class Renderer;

/// Pixels of straight alpha that move to the renderer when it first needs them, or ahead of that. A page
/// may outlive the renderer, and then shows nothing in another.
class Page {
public:
    static constexpr Uint32 format = SDL_PIXELFORMAT_RGBA32;
    static constexpr int bytesPerPixel = 4;

    /// A finished picture in `format`. Its pixels are dropped once the renderer has them.
    explicit Page(Surface pixels);
    /// A finished picture that is decoded when its pixels are first needed.
    Page(int width, int height, std::function<Surface()> decode);
    /// A blank page for `stamp`.
    Page(int width, int height);
    ~Page();

    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t bytes() const { return std::size_t{bytesPerPixel} * width_ * height_; }

    /// Fills the area with white of these opacities, row by row.
    void stamp(const SDL_Rect& area, std::span<const std::uint8_t> opacities);
    /// Stretches another page over the area. False when that page has dropped its pixels.
    bool paste(const SDL_Rect& area, const Page& source);
    /// So that it can be pasted after the renderer has it.
    void keepPixels() { keepsPixels_ = true; }

    /// Sends the next few rows, well under a millisecond's work. False when none were left.
    bool uploadStrip(Renderer& renderer);
    /// Sends all that is left. Null when the renderer can't hold the page.
    SDL_Texture* textureIn(Renderer& renderer);

private:
    void decodeIfPutOff();
    void markStale(const SDL_Rect& area);
    void upload(Renderer& renderer, int rows);

    int width_, height_;
    Surface pixels_;
    std::function<Surface()> decode_;
    bool keepsPixels_ = false;
    /// The rows that the renderer has yet to get.
    int staleTop_ = 0, staleBottom_ = 0;
    /// A renderer frees its textures when it goes, so this one counts only while `owner_` lasts.
    SDL_Texture* texture_ = nullptr;
    std::weak_ptr<SDL_Renderer> owner_;
};

} // namespace engine
