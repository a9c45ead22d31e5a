/*
 * Makes nodes from asset names for the views that derive from it. Names are looked up in the
 * view's list of asset managers, in order, and one found nowhere is reported as a fault while the
 * node is still made, without a picture. The remaining helpers pass a view's wishes on to the
 * app's router, sound and analytics.
 */
#include "game/core/View.h"

#include "device/Analytics.h"
#include "engine/Runtime.h"
#include "game/core/NavigationEvent.h"
#include "game/core/SoundManager.h"

namespace game {

namespace {

void reportMissing(App& app, const std::string& what, std::string_view name) {
    app.runtime.faults.report(Faults::Kind::MissingAsset, "No " + what + " \"" + std::string(name) + "\"");
}

} // namespace

Texture View::findTexture(std::string_view name) const {
    for (const AssetManager* assets : art_)
        if (Texture found = assets->findTexture(name))
            return found;
    return {};
}

Texture View::texture(std::string_view name) const {
    Texture found = findTexture(name);
    if (!found)
        reportMissing(app, "texture", name);
    return found;
}

Ref<Image> View::image(std::string_view name) const {
    return make<Image>(texture(name));
}

// An empty `down` skips the lookup, so a button with one look reports no missing texture.
Ref<Button> View::button(std::string_view up, std::string_view down) const {
    return make<Button>(texture(up), down.empty() ? Texture() : texture(down));
}

Ref<FrameAnimation> View::animation(std::string_view prefix, double framesPerSecond) const {
    std::vector<Texture> frames;
    // The first manager with frames supplies them all, so one animation never mixes two managers.
    for (const AssetManager* assets : art_)
        if (frames.empty())
            frames = assets->findTextures(prefix);
    if (frames.empty())
        reportMissing(app, "frames", prefix);
    return make<FrameAnimation>(std::move(frames), framesPerSecond);
}

// Comes from `assets1` and not from the view's art, so a view without any art can still dim the
// stage.
Ref<Image> View::shim(double alpha) const {
    return make<Image>(app.assets1.texture("shim"))->sized(stageWidth, stageHeight).faded(alpha);
}

TextStyle View::style(std::string_view font, double size, Color color) const {
    return {.font = app.runtime.fonts.get(font), .size = size, .color = color};
}

Ref<TextField> View::label(std::string text, std::string_view font, double width, double height,
                           double size) const {
    return make<TextField>(width, height, std::move(text), style(font, size));
}

void View::navigate(std::string_view id) {
    raise(NavigationEvent{std::string(id)});
}

void View::playSound(const std::string& effect, double volume, int repeats) {
    app.soundFXs.playSound(effect, volume, repeats);
}

void View::logEvent(const std::string& name, const net::Query& parameters) {
    app.device.analytics.logEvent(name, parameters);
}

} // namespace game
