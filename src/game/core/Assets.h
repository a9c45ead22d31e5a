#pragma once

#include "engine/ParticleSystem.h"
#include "game/core/Vocabulary.h"

#include <map>

namespace engine {
class Runtime;
}

namespace game {

/// The pictures and particle configurations that count as built in: each is read at its first use,
/// without a queue. A configuration is kept for the run, a picture for as long as anything shows it.
class Assets {
public:
    explicit Assets(Runtime& runtime) : runtime_(runtime) {}

    Texture getTexture(const std::string& name);
    /// A system that has not been started, of a configuration and a picture.
    Ref<ParticleSystem> particles(const std::string& configuration, const std::string& picture);
    Ref<ParticleSystem> particles(const std::string& configuration, Texture picture);

private:
    struct Known {
        std::weak_ptr<engine::Page> page;
        engine::Rect region;
    };

    Runtime& runtime_;
    std::map<std::string, Known> textures_;
    std::map<std::string, std::shared_ptr<const ParticleConfig>> configurations_;
};

} // namespace game
