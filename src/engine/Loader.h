#pragma once

#include "engine/Audio.h"
#include "engine/Texture.h"
#include "engine/assets/AssetFolder.h"

#include <deque>
#include <optional>
#include <string>

namespace engine {

class Renderer;
class Workers;
struct ParticleConfig;

/// Reads and decodes off the frame thread, and hands the results over on later frames, in the order
/// in which they were asked for. Paths are relative to the asset folder, and one that would leave it is
/// refused. What can't be had from there is reported to the faults with its name.
class Loader {
public:
    /// Unless `audible`, a sound is only measured.
    Loader(std::string folder, Faults& faults, bool audible);
    ~Loader();

    const AssetFolder& folder() const { return folder_; }
    /// Tells the faults of a file, a texture or a sound that can't be had.
    void reportMissing(const std::string& name, const std::string& reason);

    /// `done` gets an empty result for a file that can't be had.
    void loadPicture(const Scope& scope, std::string path, std::string name,
                     std::function<void(Texture)> done);
    void loadSound(const Scope& scope, std::string path, std::function<void(Sound)> done);
    /// Runs on a later frame, after all that was asked for before it.
    void afterwards(const Scope& scope, Callback callback);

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
    /// After `awaitAll`, hands over exactly the jobs that it waited for.
    void deliver();

    /// While there is a renderer, a picture goes to it a little each frame, and is handed over after that.
    void uploadTo(Renderer* renderer) { renderer_ = renderer; }
    /// Of the pictures that are still held by anyone.
    std::size_t textureBytes() const;

private:
    struct Job;

    /// `decode` runs on a worker, and what it throws is reported under `path` unless that is empty.
    void submit(const Scope& scope, std::string path, std::function<void(Job&)> decode,
                std::function<void(Job&)> handOver);
    Texture adopt(std::shared_ptr<Page> page, std::string name);

    AssetFolder folder_;
    Faults& faults_;
    bool audible_;
    Renderer* renderer_ = nullptr;
    std::deque<std::shared_ptr<Job>> jobs_;
    std::optional<std::size_t> awaited_;
    std::vector<std::weak_ptr<const Page>> pages_;
    std::unique_ptr<Workers> workers_;
};

} // namespace engine
