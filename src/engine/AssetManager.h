#pragma once

#include "engine/Audio.h"
#include "engine/Texture.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Loader;
struct AtlasIndex;

/// A queue of files and, once loaded, their textures and sounds by name. A file's name is its own
/// without folder and extension. A lookup that finds nothing is reported and gives an empty result;
/// the `find` forms give it in silence.
class AssetManager {
public:
    explicit AssetManager(Loader& loader);
    ~AssetManager();

    /// A ".png", ".jpg" or ".mp3"; an atlas's ".xml", which brings its picture; or a folder's files. A
    /// picture that an atlas of the queue brings is loaded once.
    AssetManager& enqueue(std::string path);
    /// A sound or a picture under a name of its own.
    AssetManager& enqueue(std::string path, std::string name);

    /// Loads the queue. Both callbacks run on later frames, unless the scope ends or the manager is
    /// freed first. `done` runs also when files are missing or the queue is empty.
    void load(const Scope& scope, Callback done, std::function<void(double)> progress = {});

    /// A whole picture, or a region of any atlas.
    Texture texture(std::string_view name) const;
    Texture findTexture(std::string_view name) const;
    /// A region of that atlas.
    Texture texture(std::string_view atlas, std::string_view name) const;
    /// Those whose names begin with the prefix, in name order.
    std::vector<Texture> textures(std::string_view prefix) const;
    std::vector<Texture> findTextures(std::string_view prefix) const;
    Sound sound(std::string_view name) const;

    void removeTexture(std::string_view name);
    void removeAtlas(std::string_view name);
    /// Forgets everything and abandons a load. What images and sound managers hold stays valid.
    void purge();

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    struct Entry {
        std::string path, name;
        std::shared_ptr<const AtlasIndex> atlas;
    };

    std::vector<Entry> takeQueue();
    void expand(Entry entry, std::vector<Entry>& files);
    void request(const Entry& file);
    void addAtlas(const Entry& file, const Texture& picture);

    Loader& loader_;
    std::vector<Entry> queue_;
    ByName<Texture> pictures_;
    ByName<ByName<Texture>> atlases_;
    ByName<Sound> sounds_;
    Scope loading_;
};

} // namespace engine
