/*
 * Runs the SDL side of a stage, with the renderer, painter, input and frame pacer held together in
 * Parts. Shown frames and screenshots share draw, which clears the renderer, takes the density
 * from that and lets paint batch the stage between begin and finish. measureFrame uses the same
 * paint with no renderer, to count the draw calls. The loader borrows the window's renderer for as
 * long as the window lives.
 */
#include "engine/Window.h"

#include "engine/Runtime.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/Input.h"
#include "engine/sdl/Renderer.h"
#include "engine/text/GlyphAtlas.h"

#include <SDL_image.h>

namespace engine {
namespace {

SDL_DisplayMode displayOf(const Renderer& renderer) {
    // Zeroed first, because the fallback fills in only the size and leaves the refresh rate at 0.
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(renderer.window()), &mode) != 0)
        SDL_GetWindowSize(renderer.window(), &mode.w, &mode.h);
    return mode;
}

int paint(const Stage& stage, Painter& painter, double density) {
    painter.begin(density);
    stage.draw(painter);
    return painter.finish();
}

} // namespace

// The order of the members matters: the painter and the input are given the renderer, so it is
// built before them and destroyed after them.
struct Window::Parts {
    Parts(Runtime& runtime, const Options& options, const Signal<Event>& events)
        : offscreen(options.offscreen),
          renderer(options),
          painter(runtime.fonts.atlas(), &renderer),
          input(runtime.stage, renderer, events) {}

    bool offscreen;
    Renderer renderer;
    Painter painter;
    Input input;
    FramePacer pacer;
};

Window::Window(Runtime& runtime, const Options& options)
    : runtime_(runtime), parts_(std::make_unique<Parts>(runtime, options, events)) {
    runtime.loader.uploadTo(&parts_->renderer);
    if (options.offscreen)
        return;
    if (const Surface icon{IMG_Load(runtime.loader.folder().locate("Embedded/icon.png").c_str())})
        SDL_SetWindowIcon(parts_->renderer.window(), icon.get());
}

Window::~Window() {
    // The destructor's body runs before parts_ is destroyed, so the loader lets go of the renderer
    // while it still exists.
    runtime_.loader.uploadTo(nullptr);
}

void Window::pumpInput() {
    parts_->input.followFocus();
    for (SDL_Event event; SDL_PollEvent(&event);)
        runtime_.faults.attempt([&] { parts_->input.handle(event); });
}

void Window::draw() {
    paint(runtime_.stage, parts_->painter, parts_->renderer.clear());
}

void Window::present() {
    if (!(SDL_GetWindowFlags(parts_->renderer.window()) & SDL_WINDOW_MINIMIZED)) {
        draw();
        SDL_RenderPresent(parts_->renderer.handle().get());
    }
}

double Window::awaitFrame() {
    // Offscreen no limit is set from a display, and the pacer is only asked for its lap.
    if (!parts_->offscreen)
        parts_->pacer.limit(displayOf(parts_->renderer).refresh_rate);
    return parts_->pacer.lap();
}

void Window::screenshot(const std::string& path) {
    // Draws anew instead of reusing the last frame, as SDL does not keep the back buffer's content
    // after a present.
    draw();
    if (IMG_SavePNG(parts_->renderer.capture().get(), path.c_str()) != 0)
        throw std::runtime_error(path + " can't be written: " + SDL_GetError());
}

int Window::screenWidth() const {
    return parts_->offscreen ? static_cast<int>(stageWidth) : displayOf(parts_->renderer).w;
}

int Window::screenHeight() const {
    return parts_->offscreen ? static_cast<int>(stageHeight) : displayOf(parts_->renderer).h;
}

FrameCost measureFrame(Runtime& runtime) {
    GlyphAtlas& glyphs = runtime.fonts.atlas();
    Painter painter(glyphs, nullptr);
    const int drawCalls = paint(runtime.stage, painter, glyphs.density());
    return {drawCalls, runtime.loader.textureBytes() + glyphs.bytes()};
}

} // namespace engine
