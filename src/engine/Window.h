#pragma once

#include "engine/Signal.h"

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class Runtime;

/// Shows a runtime's stage, letterboxed and at the display's density, and turns mouse, finger and
/// keyboard into touches and typing. It is made after its runtime and goes before it.
class Window {
public:
    struct Options {
        std::string title;
        bool fullscreen = false;
        /// Draws 1280 by 720 without a display, and does not wait for one.
        bool offscreen = false;
    };

    enum class Event { Back, FocusLost, FocusGained, Close };

    /// Throws when there is no way to draw.
    Window(Runtime& runtime, const Options& options);
    ~Window();

    Signal<Event> events;

    /// Waits until a frame is due, and gives the real seconds since the last one, cut short after a stall.
    double awaitFrame();
    void pumpInput();
    /// Draws the stage and shows it, in step with the display.
    void present();

    /// Draws the stage into a PNG file. Throws when it can't be written.
    void screenshot(const std::string& path);

    int screenWidth() const;
    int screenHeight() const;

private:
    struct Parts;

    void draw();

    Runtime& runtime_;
    std::unique_ptr<Parts> parts_;
};

struct FrameCost {
    int drawCalls = 0;
    /// Of every page that is alive, drawn or not.
    std::size_t textureBytes = 0;
};

/// Batches the stage as a window would, and draws nothing.
FrameCost measureFrame(Runtime& runtime);

} // namespace engine
