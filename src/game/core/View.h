#pragma once

#include "engine/AssetManager.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/FrameAnimation.h"
#include "game/core/App.h"
#include "net/Query.h"

namespace game {

namespace font {
inline constexpr std::string_view regular = "bariol_regular", bold = "bariol_bold", impact = "impact";
}

/// The asset managers in which a view looks for its textures, in order.
using Art = std::vector<const AssetManager*>;

/// A part of a screen: a container that knows the app, makes nodes from its art, and keeps its timers and
/// tweens in its own scope. A texture that can't be had is logged and draws nothing.
class View : public Chained<View> {
public:
    explicit View(App& app, Art art = {}) : app(app), art_(std::move(art)) {}

    /// For the views that this one is made of.
    const Art& art() const { return art_; }

protected:
    App& app;

    /// Looks there too, after the others.
    void borrow(const AssetManager& assets) { art_.push_back(&assets); }

    Texture texture(std::string_view name) const;
    /// Empty, in silence, for a picture that may well be missing.
    Texture findTexture(std::string_view name) const;

    Ref<Image> image(std::string_view name) const;
    Ref<Button> button(std::string_view up, std::string_view down = {}) const;
    Ref<FrameAnimation> animation(std::string_view prefix, double framesPerSecond) const;
    /// Dims the stage, and takes the touches meant for what lies beneath.
    Ref<Image> shim(double alpha) const;

    TextStyle style(std::string_view font, double size, Color color = 0xFFFFFF) const;
    /// White, centred and shrinking to fit, until told otherwise.
    Ref<TextField> label(std::string text, std::string_view font, double width, double height,
                         double size) const;

    Timer after(double seconds, Callback callback) { return app.clock.after(scope(), seconds, callback); }
    Timer every(double seconds, Callback callback) { return app.clock.every(scope(), seconds, callback); }
    Timer poll(double interval, std::function<bool()> ready, Callback then) {
        return app.clock.poll(scope(), interval, ready, then);
    }
    Tween tween(Node& target, double seconds) { return app.clock.tween(scope(), target, seconds); }
    Tween tween(double seconds) { return app.clock.tween(scope(), seconds); }

    /// Bubbles up to the router, so a view that has been closed asks in vain.
    void navigate(std::string_view id);
    void playSound(const std::string& effect, double volume = 1, int repeats = 1);
    /// What most buttons sound like.
    void playClick() { playSound("click", 0.7); }
    void logEvent(const std::string& name, const net::Query& parameters = {});

private:
    Art art_;
};

} // namespace game
