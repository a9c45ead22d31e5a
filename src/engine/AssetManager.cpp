/*
 * Queues asset files, loads them through the Loader and keeps the results by name. enqueue only
 * notes a path; load has takeQueue open up folders and atlas indexes and drop duplicates, then
 * requests each file, and the callbacks fill the maps of pictures, atlases and sounds. The lookups
 * read those maps: the find variants stay silent on a miss, while the others report it. Requests
 * are tied to loading_, which purge renews.
 */
#include "engine/AssetManager.h"

#include "engine/Loader.h"
#include "engine/assets/AtlasIndex.h"

#include <filesystem>
#include <set>
#include <utility>

namespace engine {
namespace {

enum class FileKind { Picture, Sound, Atlas, Other };

// Goes by the ending alone, in lower case: "a.PNG" is Other, and so is a folder. expand takes
// whatever is Other for a folder to list.
FileKind kindOf(const std::string& path) {
    if (path.ends_with(".png") || path.ends_with(".jpg"))
        return FileKind::Picture;
    if (path.ends_with(".mp3"))
        return FileKind::Sound;
    return path.ends_with(".xml") ? FileKind::Atlas : FileKind::Other;
}

std::string nameOf(const std::string& path) {
    return std::filesystem::path(path).stem();
}

template <class Map>
typename Map::mapped_type lookUp(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? typename Map::mapped_type() : found->second;
}

} // namespace

AssetManager::AssetManager(Loader& loader) : loader_(loader) {}

AssetManager::~AssetManager() = default;

AssetManager& AssetManager::enqueue(std::string path) {
    // Taken before the path is moved away.
    std::string name = nameOf(path);
    return enqueue(std::move(path), std::move(name));
}

AssetManager& AssetManager::enqueue(std::string path, std::string name) {
    // Normalised so that "ui/../a.png" and "a.png" count as one file in takeQueue.
    queue_.push_back({std::filesystem::path(std::move(path)).lexically_normal(), std::move(name)});
    return *this;
}

void AssetManager::load(const Scope& scope, Callback done, std::function<void(double)> progress) {
    // Bound to two lifetimes: loading_ is the manager's, and the guard is that of the caller's
    // scope. Each call copies progress, since load has returned by the time a later one runs.
    const auto tell = [&](double fraction) {
        if (progress)
            loader_.afterwards(loading_, scope.guard([progress, fraction] { progress(fraction); }));
    };
    const std::vector<Entry> files = takeQueue();
    // Each fraction is queued between two requests: with 4 files 0.25 comes after the first
    // request, then 0.5 and 0.75, and 1 after the last. An empty queue still gives 1 and then
    // done.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i > 0)
            tell(static_cast<double>(i) / files.size());
        request(files[i]);
    }
    tell(1);
    if (done)
        loader_.afterwards(loading_, scope.guard(std::move(done)));
}

std::vector<AssetManager::Entry> AssetManager::takeQueue() {
    std::vector<Entry> files;
    for (Entry& entry : std::exchange(queue_, {}))
        expand(std::move(entry), files);

    // Pairs of path and name. The atlas pictures go in first, so when a folder holds both "ui.xml"
    // and its "ui.png", the picture isn't loaded a second time by itself. A file queued under two
    // different names stays in twice, as each name needs its entry.
    std::set<std::pair<std::string, std::string>> covered;
    for (const Entry& file : files)
        if (file.atlas)
            covered.emplace(file.atlas->picturePath, nameOf(file.atlas->picturePath));
    std::vector<Entry> distinct;
    for (Entry& file : files)
        if (covered.emplace(file.path, file.name).second)
            distinct.push_back(std::move(file));
    return distinct;
}

// Folders and atlas indexes are read at once: they are small, and say what there is to decode.
void AssetManager::expand(Entry entry, std::vector<Entry>& files) {
    // Each entry has its own try, so one bad index in a folder doesn't stop the files after it.
    // The nested calls get known kinds only, so the recursion goes one level deep.
    try {
        const FileKind kind = kindOf(entry.path);
        if (kind == FileKind::Other) {
            for (const std::string& path : loader_.folder().list(entry.path))
                if (kindOf(path) != FileKind::Other)
                    expand({path, nameOf(path)}, files);
            return;
        }
        if (kind == FileKind::Atlas)
            entry.atlas =
                std::make_shared<AtlasIndex>(parseAtlasIndex(loader_.folder().read(entry.path), entry.path));
        files.push_back(std::move(entry));
    } catch (const std::runtime_error& error) {
        // Copies the path and the reason, as both are gone when this runs.
        loader_.afterwards(loading_, [this, path = entry.path, reason = std::string(error.what())] {
            loader_.reportMissing(path, reason);
        });
    }
}

void AssetManager::request(const Entry& file) {
    // A failed load adds nothing, and an earlier asset of the same name stays in place.
    if (kindOf(file.path) == FileKind::Sound) {
        loader_.loadSound(loading_, file.path, [this, name = file.name](Sound sound) {
            if (sound)
                sounds_[name] = std::move(sound);
        });
        return;
    }
    const std::string& path = file.atlas ? file.atlas->picturePath : file.path;
    // The entry is copied, along with its share of the atlas index, because the list of files ends
    // with load.
    loader_.loadPicture(loading_, path, file.name, [this, file](Texture picture) {
        if (picture && file.atlas)
            addAtlas(file, picture);
        else if (picture)
            pictures_[file.name] = std::move(picture);
    });
}

void AssetManager::addAtlas(const Entry& file, const Texture& picture) {
    ByName<Texture> regions;
    for (const auto& [name, area, folding] : file.atlas->regions) {
        // A region may touch the far edge: right() of 256 fits a picture 256 wide. One that sticks
        // out is reported and left out, and the rest of the atlas still loads.
        const bool inside = area.x >= 0 && area.y >= 0 && area.right() <= picture.width() &&
                            area.bottom() <= picture.height();
        if (inside && !area.empty())
            regions[name] = folding ? Texture(picture.page(), *folding, name) : picture.part(area, name);
        else
            loader_.reportMissing(file.path, "the region " + name + " does not lie in the picture");
    }
    // Replaces the whole atlas, so no region of an earlier one with this name lingers.
    atlases_[file.name] = std::move(regions);
}

Texture AssetManager::texture(std::string_view name) const {
    Texture found = findTexture(name);
    if (!found)
        loader_.reportMissing(std::string(name), "no such texture is loaded");
    return found;
}

Texture AssetManager::findTexture(std::string_view name) const {
    Texture found = lookUp(pictures_, name);
    // A picture of its own goes before any atlas region of the same name. Among atlases the first
    // in the map's order wins.
    for (auto atlas = atlases_.begin(); !found && atlas != atlases_.end(); ++atlas)
        found = lookUp(atlas->second, name);
    return found;
}

Texture AssetManager::texture(std::string_view atlas, std::string_view name) const {
    const auto regions = atlases_.find(atlas);
    Texture found = regions == atlases_.end() ? Texture() : lookUp(regions->second, name);
    if (!found)
        loader_.reportMissing(std::string(name), "no such texture is loaded in " + std::string(atlas));
    return found;
}

std::vector<Texture> AssetManager::textures(std::string_view prefix) const {
    std::vector<Texture> found = findTextures(prefix);
    if (found.empty())
        loader_.reportMissing(std::string(prefix), "no textures with this prefix are loaded");
    return found;
}

std::vector<Texture> AssetManager::findTextures(std::string_view prefix) const {
    // Sorts the result by name across all sources. emplace keeps the first of two equal names, so
    // pictures win here as in findTexture. The order is that of text: "walk_10" comes before
    // "walk_2", so frame numbers need leading zeros.
    std::map<std::string_view, const Texture*> matches;
    const auto gather = [&](const ByName<Texture>& textures) {
        // Names with a common prefix stand together in an ordered map, so the walk starts at the
        // first and ends at the first mismatch. An empty prefix gathers everything.
        for (auto at = textures.lower_bound(prefix); at != textures.end() && at->first.starts_with(prefix);
             ++at)
            matches.emplace(at->first, &at->second);
    };
    gather(pictures_);
    for (const auto& [name, regions] : atlases_)
        gather(regions);

    std::vector<Texture> found;
    for (const auto& [name, texture] : matches)
        found.push_back(*texture);
    return found;
}

Sound AssetManager::sound(std::string_view name) const {
    Sound found = lookUp(sounds_, name);
    if (!found)
        loader_.reportMissing(std::string(name), "no such sound is loaded");
    return found;
}

void AssetManager::removeTexture(std::string_view name) {
    pictures_.erase(std::string(name));
}

void AssetManager::removeAtlas(std::string_view name) {
    atlases_.erase(std::string(name));
}

void AssetManager::purge() {
    // Without this a load still under way could put its asset back into the cleared maps.
    loading_.renew();
    queue_.clear();
    pictures_.clear();
    atlases_.clear();
    sounds_.clear();
}

} // namespace engine
