#pragma once

#include "engine/Painter.h"
#include "engine/Window.h"
#include "engine/sdl/Handles.h"

namespace engine {

/// SDL's window and its renderer, with the stage letterboxed inside.
class Renderer {
public:
    /// Takes the graphics card, and software when there is no other way. Throws when neither works.
    explicit Renderer(const Window::Options& options);

    SDL_Window* window() const { return window_.get(); }
    const std::shared_ptr<SDL_Renderer>& handle() const { return renderer_; }

    /// Starts a frame, and tells its pixels to the stage unit.
    double clear();
    /// One draw call. The clip is in stage coordinates.
    void draw(Page& page, Blend blend, const Rect& clip, std::span<const Vertex> vertices,
              std::span<const int> indices);
    /// The stage as drawn so far, without the bars around it.
    Surface capture() const;

    /// From the coordinates of mouse events.
    Point toStage(Point inWindow) const;

private:
    bool open(const Window::Options& options, Uint32 rendererFlags);

    Subsystem video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    std::shared_ptr<SDL_Renderer> renderer_;
    double density_ = 1;
};

} // namespace engine
