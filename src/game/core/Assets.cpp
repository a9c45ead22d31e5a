/*
 * Reads built-in pictures and particle configurations through the loader and remembers them by
 * name. A picture's page is held weakly and a configuration strongly, so a page can go and be read
 * again under the same name.
 */
#include "game/core/Assets.h"

#include "engine/Runtime.h"
#include "game/core/Paths.h"

namespace game {

Texture Assets::getTexture(const std::string& name) {
    Known& known = textures_[name];
    // A successful lock holds the page until the new texture owns it.
    if (auto page = known.page.lock())
        return {std::move(page), known.region, name};
    Texture texture = runtime_.loader.readTexture(embeddedPath(name + ".png"));
    // The region is kept beside the page, since a page alone does not tell where the picture lies.
    known = {texture.page(), texture.region()};
    return texture;
}

Ref<ParticleSystem> Assets::particles(const std::string& configuration, const std::string& picture) {
    return particles(configuration, getTexture(picture));
}

Ref<ParticleSystem> Assets::particles(const std::string& configuration, Texture picture) {
    const auto [entry, first] = configurations_.try_emplace(configuration);
    if (first)
        entry->second = runtime_.loader.readParticleConfig(embeddedPath(configuration + ".pex"));
    return make<ParticleSystem>(entry->second, std::move(picture), runtime_.random);
}

} // namespace game
