#pragma once

#include "engine/Stage.h"
#include "engine/Window.h"

#include <SDL.h>

namespace engine {

class Renderer;

/// Turns SDL's events into the stage's touches and typing, and into the window's events.
class Input {
public:
    Input(Stage& stage, const Renderer& renderer, const Signal<Window::Event>& events);

    void handle(const SDL_Event& event);
    /// Asks for text only while an input has the focus, as that may bring up a keyboard.
    void followFocus();

private:
    void touch(Touch::Phase phase, int x, int y);
    void handleKey(const SDL_KeyboardEvent& key);
    void handleWindow(const SDL_WindowEvent& change);

    Stage& stage_;
    const Renderer& renderer_;
    const Signal<Window::Event>& events_;
    bool pressed_ = false;
    bool away_ = false;
};

} // namespace engine
