/*
 * Gathers what the recipes draw and turns it into files. Recipe objects put their functions on a
 * shared list as they are constructed, bakeAll then runs that list over a single Bakery, and the
 * write methods turn the result into images, XML or contact sheets. Until then atlases, single
 * pictures and emitters are held in memory only, keyed by a path below the output folder. The
 * write methods are const, so both can be called on the same Bakery.
 */
#include "kit/Bakery.h"

#include "kit/ContactSheet.h"
#include "kit/Image.h"
#include "kit/Packer.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace baker {
namespace {

namespace fs = std::filesystem;

std::string profilePath(const std::string& folder, const std::string& file) {
    return folder + "/AndroidP/" + file;
}

fs::path prepared(const fs::path& file) {
    fs::create_directories(file.parent_path());
    return file;
}

void writeText(const fs::path& file, const std::string& text) {
    // The flush belongs to the tested expression: text still in the buffer would otherwise be
    // written by the destructor, where a failure goes unnoticed.
    if (!(std::ofstream(prepared(file)) << text << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

std::vector<void (*)(Bakery&)>& recipes() {
    // A static inside the function is built on first use, so the list exists whichever source file
    // constructs its Recipe first.
    static std::vector<void (*)(Bakery&)> all;
    return all;
}

} // namespace

Atlas& Bakery::atlas(const std::string& folder, const std::string& file) {
    return atlasAt(profilePath(folder, file));
}

Atlas& Bakery::atlasAt(const std::string& path) {
    for (auto& [known, atlas] : atlases_)
        if (known == path)
            return *atlas;
    // The atlas lives behind a pointer, so references handed out earlier stay valid when the
    // vector grows.
    return *atlases_.emplace_back(path, std::make_unique<Atlas>()).second;
}

void Bakery::picture(const std::string& folder, const std::string& file, double width, double height,
                     const Drawing& drawing) {
    pictureAt(profilePath(folder, file), width, height, drawing);
}

void Bakery::pictureAt(const std::string& path, double width, double height, const Drawing& drawing) {
    pictures_.add(path, width, height, drawing);
}

void Bakery::particles(const std::string& path, const Particles& emitter) {
    emitters_.emplace_back(path, emitter);
}

void Bakery::writeAssets(const std::string& folder) const {
    const fs::path root = folder;
    for (const auto& [path, atlas] : atlases_) {
        const PackedAtlas packed = pack(*atlas, fs::path(path).filename());
        packed.image.save(prepared(root / path));
        writeText((root / path).replace_extension(".xml"), packed.xml);
    }
    for (const auto& [path, picture] : pictures_.pieces())
        Image(picture).save(prepared(root / path));
    for (const auto& [path, emitter] : emitters_)
        writeText(root / path, emitter.xml());
}

void Bakery::writeSheets(const std::string& folder, const std::string& recipeName) const {
    auto write = [&](const Atlas& atlas, const std::string& name) {
        // Counting starts anew for each call, and the first page gets number 1.
        int number = 0;
        for (const Canvas& page : contactSheets(atlas)) {
            const std::string file = fmt::format("{}/{}-{}.png", folder, name, ++number);
            Image(page).save(prepared(file));
            fmt::print("{}\n", file);
        }
    };
    for (const auto& [path, atlas] : atlases_)
        write(*atlas, fs::path(path).stem());
    write(pictures_, recipeName);
}

Recipe::Recipe(void (*steps)(Bakery&)) {
    recipes().push_back(steps);
}

Bakery Recipe::bakeAll() {
    Bakery bakery;
    // Steps run in the order of registration, which between source files is not fixed by the
    // language.
    for (auto steps : recipes())
        steps(bakery);
    return bakery;
}

} // namespace baker
