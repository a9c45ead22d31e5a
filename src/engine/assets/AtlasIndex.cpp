#include "engine/assets/AtlasIndex.h"

#include <pugixml.hpp>

#include <filesystem>

namespace engine {

AtlasIndex parseAtlasIndex(std::string_view xml, const std::string& path) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size()); !parsed)
        throw std::runtime_error(parsed.description());
    const pugi::xml_node atlas = document.child("TextureAtlas");
    const std::string picture = atlas.attribute("imagePath").value();
    if (picture.empty())
        throw std::runtime_error("it is no atlas, or names no picture");

    AtlasIndex index{(std::filesystem::path(path).parent_path() / picture).lexically_normal()};
    for (const pugi::xml_node region : atlas.children("SubTexture")) {
        const auto number = [region](const char* name) { return region.attribute(name).as_double(-1); };
        index.regions.push_back({region.attribute("name").value(),
                                 {number("x"), number("y"), number("width"), number("height")}});
    }
    return index;
}

} // namespace engine
