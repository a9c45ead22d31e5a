#pragma once

#include "kit/Atlas.h"
#include "kit/Particles.h"

#include <memory>

namespace baker {

/// Collects what one recipe makes. A file's ending, ".png" or ".jpg", chooses its format.
class Bakery {
public:
    /// The atlas <folder>/AndroidP/<file> with its XML; the same one each time it is asked for.
    Atlas& atlas(const std::string& folder, const std::string& file);
    Atlas& atlasAt(const std::string& path);

    /// The single picture <folder>/AndroidP/<file>.
    void picture(const std::string& folder, const std::string& file, double width, double height,
                 const Drawing& drawing);
    /// At any path below the asset folder, such as "Embedded/icon.png".
    void pictureAt(const std::string& path, double width, double height, const Drawing& drawing);

    void particles(const std::string& path, const Particles& emitter);

    void writeAssets(const std::string& folder) const;
    /// Labelled contact sheets of each atlas, and of the single pictures under `recipeName`.
    void writeSheets(const std::string& folder, const std::string& recipeName) const;

private:
    std::vector<std::pair<std::string, std::unique_ptr<Atlas>>> atlases_;
    Atlas pictures_;
    std::vector<std::pair<std::string, Particles>> emitters_;
};

/// Each source of a recipe defines one: `const Recipe recipe([](Bakery& out) { ... });`
class Recipe {
public:
    explicit Recipe(void (*steps)(Bakery&));

    /// Runs every recipe of this program.
    static Bakery bakeAll();
};

} // namespace baker
