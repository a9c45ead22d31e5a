/*
 * Translates SDL's mouse, key and window events for the stage and for those who listen to the
 * window. The left button acts as the one finger: `pressed_` pairs each Began with a single Ended
 * or Cancelled, and lets moves through only in between. `away_` keeps a repeated loss or gain of
 * focus from being passed on. After each touch, text input follows the stage's focus.
 */
#include "engine/sdl/Input.h"

#include "engine/sdl/Renderer.h"

#include <utility>

namespace engine {

Input::Input(Stage& stage, const Renderer& renderer, const Signal<Window::Event>& events)
    : stage_(stage), renderer_(renderer), events_(events) {
    // The first finger arrives as the mouse and finger events go unread, so nothing touches twice.
    SDL_SetHintWithPriority(SDL_HINT_TOUCH_MOUSE_EVENTS, "1", SDL_HINT_OVERRIDE);
    // Without it, the click that gives the window the focus could be swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // The button is checked first, so that other buttons leave `pressed_` alone.
        if (event.button.button == SDL_BUTTON_LEFT && !std::exchange(pressed_, true))
            touch(Touch::Phase::Began, event.button.x, event.button.y);
        break;
    case SDL_MOUSEMOTION:
        if (pressed_)
            touch(Touch::Phase::Moved, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && std::exchange(pressed_, false))
            touch(Touch::Phase::Ended, event.button.x, event.button.y);
        break;
    case SDL_TEXTINPUT:
        stage_.type(event.text.text);
        break;
    case SDL_KEYDOWN:
        handleKey(event.key);
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event.window);
        break;
    case SDL_QUIT:
        events_.emit(Window::Event::Close);
        break;
    default:
        break;
    }
}

void Input::followFocus() {
    if (stage_.focus() && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!stage_.focus() && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

void Input::touch(Touch::Phase phase, int x, int y) {
    stage_.touch({phase, renderer_.toStage({static_cast<double>(x), static_cast<double>(y)})});
    followFocus();
}

void Input::handleKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    // Backspace repeats while it is held, but Back comes once for each press.
    if (code == SDLK_BACKSPACE)
        stage_.backspace();
    else if (code == SDLK_RETURN || code == SDLK_KP_ENTER)
        stage_.setFocus(nullptr);
    else if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !key.repeat)
        events_.emit(Window::Event::Back);
}

void Input::handleWindow(const SDL_WindowEvent& change) {
    if (change.event == SDL_WINDOWEVENT_FOCUS_LOST && !std::exchange(away_, true)) {
        int x = 0, y = 0;
        // The event has no position, so the cancelled touch takes the mouse's last one. It goes
        // out before FocusLost, and a release that follows is ignored, as `pressed_` is already
        // false.
        SDL_GetMouseState(&x, &y);
        if (std::exchange(pressed_, false))
            touch(Touch::Phase::Cancelled, x, y);
        events_.emit(Window::Event::FocusLost);
    } else if (change.event == SDL_WINDOWEVENT_FOCUS_GAINED && std::exchange(away_, false)) {
        events_.emit(Window::Event::FocusGained);
    }
}

} // namespace engine
