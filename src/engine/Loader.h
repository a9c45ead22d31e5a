#pragma once

#include "engine/Scope.h"
#include "engine/Texture.h"

#include <string>

namespace engine {

struct ParticleConfig;

/// Reads and decodes off the frame thread, and hands the results over on later frames, in the order
/// in which they were asked for. Paths are relative to the asset folder, and one that would leave it is
/// refused. What can't be had from there is reported to the faults with its name.
class Loader {
public:
    /// Decodes a PNG or JPG that came from outside, of at most 4096 by 4096. `done` gets an empty
    /// texture for bytes that are no such picture; that is no fault of ours and is not reported.
    void decodePicture(const Scope& scope, std::string bytes, std::string name,
                       std::function<void(Texture)> done);

    /// These two read at once, on the frame thread: for the few small files that count as built in.
    Texture readTexture(const std::string& path);
    std::shared_ptr<const ParticleConfig> readParticleConfig(const std::string& path);

    /// Jobs asked for and not yet handed over.
    int pending() const;
    /// Waits in real time until all of them are decoded, so that a run without a window replays exactly.
    void awaitAll();
    void deliver();
};

} // namespace engine
