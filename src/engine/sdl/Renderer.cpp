/*
 * Opens a window with an accelerated renderer, or a software one if that fails, and draws batches
 * of triangles onto a stage centred in it. A frame begins with clear(), which measures the output
 * and stores density_; draw() and capture() turn stage units into pixels with that value, so they
 * must come after it. toStage() works from the window's own size instead, since window coordinates
 * and output pixels can differ on a dense screen.
 */
#include "engine/sdl/Renderer.h"

#include "engine/sdl/LeakCheck.h"
#include "engine/sdl/Page.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

Subsystem startVideo(bool offscreen) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Without a window nobody need be reading events, so a signal must end the program by itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Mesa would take a thread for each core, and many such runs share a machine.
        SDL_setenv("LP_NUM_THREADS", "2", 0);
    } else {
        // An override left by an earlier offscreen start would otherwise still hold, and
        // lacksDisplay() would take it for a wish.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    return Subsystem(SDL_INIT_VIDEO);
}

/// SDL falls back to drawing offscreen, where a player would wait for a window in vain.
bool lacksDisplay() {
    // SDL_GetHint also sees a driver named in the environment, so asking for "offscreen" there is
    // no error.
    return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// The smaller ratio lets the whole stage fit: a window twice as wide as the stage and three times
// as tall gives 2. Sizes below 1 count as 1, which keeps the scale above zero for the division in
// toStage().
double fittingScale(int width, int height) {
    return std::min(std::max(width, 1) / stageWidth, std::max(height, 1) / stageHeight);
}

SDL_Rect toPixels(const Rect& rect, double density) {
    const auto pixel = [density](double units) { return static_cast<int>(std::lround(units * density)); };
    return {pixel(rect.x), pixel(rect.y), pixel(rect.right()) - pixel(rect.x),
            pixel(rect.bottom()) - pixel(rect.y)};
}

} // namespace

// video_ is declared first, so it is destroyed after the window and this object's hold on the
// renderer.
Renderer::Renderer(const Window::Options& options) : video_(startVideo(options.offscreen)) {
    if (lacksDisplay())
        throw std::runtime_error("there is no display to open a window on");
    const Uint32 vsync = options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
    if (!open(options, SDL_RENDERER_ACCELERATED | vsync) && !open(options, SDL_RENDERER_SOFTWARE))
        throw std::runtime_error(std::string("there is no way to draw: ") + SDL_GetError());
    pinLibrariesForLeakCheck();
}

bool Renderer::open(const Window::Options& options, Uint32 rendererFlags) {
    Uint32 flags = options.offscreen ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen && !options.offscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Asked for now, or the renderer would close the window and open another.
    if (rendererFlags & SDL_RENDERER_ACCELERATED)
        flags |= SDL_WINDOW_OPENGL;
    const SDL_Rect size = toPixels(stageRect, 1);
    // On the second try this closes the window that the first one left behind.
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.w, size.h, flags));
    SDL_Renderer* renderer = window_ ? SDL_CreateRenderer(window(), -1, rendererFlags) : nullptr;
    if (!renderer)
        return false;
    // handle() shares this pointer, so the renderer is destroyed when the last copy goes.
    renderer_.reset(renderer, SDL_DestroyRenderer);
    SDL_SetWindowMinimumSize(window(), size.w / 4, size.h / 4);
    return true;
}

double Renderer::clear() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    density_ = fittingScale(width, height);
    SDL_Rect viewport = toPixels(stageRect, density_);
    // Half the spare pixels go before the stage: 900 in an output of 1000 begins at 50. An odd one
    // falls to the right or the bottom.
    viewport.x = (width - viewport.w) / 2;
    viewport.y = (height - viewport.h) / 2;

    SDL_RenderSetViewport(renderer_.get(), &viewport);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    // SDL clears the whole output whatever the viewport, which blackens the bars too.
    SDL_RenderClear(renderer_.get());
    return density_;
}

// Only the clip is scaled here. The vertices reach SDL as they are, in pixels from the viewport's
// corner, and there must be at least one.
void Renderer::draw(Page& page, Blend blend, const Rect& clip, std::span<const Vertex> vertices,
                    std::span<const int> indices) {
    SDL_Texture* texture = page.textureIn(*this);
    // A thin clip can round to nothing, as 0.1 to 0.4 does at density 1, and the batch is then
    // dropped.
    const SDL_Rect scissor = toPixels(clip, density_);
    if (!texture || SDL_RectEmpty(&scissor))
        return;
    SDL_RenderSetClipRect(renderer_.get(), clip == stageRect ? nullptr : &scissor);
    SDL_SetTextureBlendMode(texture, blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);

    static_assert(sizeof(Vertex::Rgba) == sizeof(SDL_Color));
    const Vertex& first = vertices.front();
    constexpr int stride = sizeof(Vertex);
    // SDL reads pairs of floats from x and from u, so y must directly follow x in Vertex, and v
    // must follow u.
    SDL_RenderGeometryRaw(renderer_.get(), texture, &first.x, stride,
                          reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.u, stride,
                          static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
}

Surface Renderer::capture() const {
    const SDL_Rect size = toPixels(stageRect, density_);
    Surface picture(required(SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 24, SDL_PIXELFORMAT_RGB24),
                             "no room for a screenshot"));
    // A null rectangle means the current viewport, whose size clear() worked out in the same way
    // as `size`. The frame must not have been presented yet, as its pixels are then no longer
    // certain.
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels,
                             picture->pitch))
        throw std::runtime_error(std::string("the frame can't be read: ") + SDL_GetError());
    return picture;
}

Point Renderer::toStage(Point inWindow) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window(), &width, &height);
    // The middle of the window is the middle of the stage: at scale 2, a point 100 to the right of
    // it lies 50 units right of the stage's centre. Points on the bars come out beyond the stage.
    return (inWindow - Point{width / 2.0, height / 2.0}) * (1 / fittingScale(width, height)) +
           stageRect.centre();
}

} // namespace engine
