/*
 * Finds a face's file by name, opens it once and remembers the outcome, with the fallback face
 * opened first for any other.
 */
#include "engine/Font.h"

#include "engine/text/Face.h"
#include "engine/text/GlyphAtlas.h"

#include <filesystem>

namespace engine {

Fonts::Fonts(std::string folder, Faults& faults)
    : folder_(std::move(folder)), faults_(faults), atlas_(std::make_unique<GlyphAtlas>()) {}

Fonts::~Fonts() = default;

std::shared_ptr<Font> Fonts::get(std::string_view name) {
    if (const auto known = faces_.find(name); known != faces_.end())
        return known->second;
    const std::string stem = folder_ + '/' + std::string(name);
    std::error_code ignored;
    // The second extension is taken unchecked, so a file missing under both shows up when it is
    // opened.
    const std::string file = stem + (std::filesystem::exists(stem + ".ttf", ignored) ? ".ttf" : ".otf");
    // A failure is stored as null, so it is reported once and not tried again. The fallback itself
    // gets none, which ends the recursion.
    return faces_[std::string(name)] = open(file, name == "fallback" ? nullptr : get("fallback"));
}

std::shared_ptr<Font> Fonts::open(const std::string& file, std::shared_ptr<Font> fallback) {
    try {
        return std::make_shared<Font>(file, std::move(fallback));
    } catch (const std::runtime_error& error) {
        faults_.report(Faults::Kind::MissingAsset, error.what());
        return nullptr;
    }
}

} // namespace engine
