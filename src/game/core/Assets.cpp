#include "game/core/Assets.h"

#include "engine/Runtime.h"
#include "game/core/Paths.h"

namespace game {

Texture Assets::getTexture(const std::string& name) {
    const auto [entry, first] = textures_.try_emplace(name);
    if (first)
        entry->second = runtime_.loader.readTexture(embeddedPath(name + ".png"));
    return entry->second;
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
