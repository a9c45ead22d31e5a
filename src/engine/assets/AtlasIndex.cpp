/*
 * Reads an atlas's XML into the picture's path and a list of named regions. parseAtlasIndex first
 * makes sure that a picture is named, then has readRegion take each SubTexture, which calls
 * readFold once per axis when the picture is folded.
 */
#include "engine/assets/AtlasIndex.h"

#include <pugixml.hpp>

#include <filesystem>

namespace engine {
namespace {

/// The kept lines lie on the page from `start` on.
Fold readFold(pugi::xml_node node, double start, double kept) {
    const auto number = [node](const char* name) { return node.attribute(name).as_double(); };
    const double margin = number("margin"), line = number("line"), run = number("run");
    return {number("length"),
            {margin, margin + line, margin + line + run, margin + kept - 1 + run},
            {start, start + line, start + line + 1, start + kept}};
}

AtlasIndex::Region readRegion(pugi::xml_node node) {
    // A missing number reads as -1, to differ from a real 0.
    const auto number = [node](const char* name) { return node.attribute(name).as_double(-1); };
    const Rect area{number("x"), number("y"), number("width"), number("height")};
    AtlasIndex::Region region{node.attribute("name").value(), area};
    if (node.child("Across"))
        region.folding = {readFold(node.child("Across"), area.x, area.width),
                          readFold(node.child("Down"), area.y, area.height)};
    return region;
}

} // namespace

AtlasIndex parseAtlasIndex(std::string_view xml, const std::string& path) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size()); !parsed)
        throw std::runtime_error(parsed.description());
    const pugi::xml_node atlas = document.child("TextureAtlas");
    // pugixml gives an empty value for a missing element or attribute, so one test covers both.
    const std::string picture = atlas.attribute("imagePath").value();
    if (picture.empty())
        throw std::runtime_error("it is no atlas, or names no picture");

    AtlasIndex index{(std::filesystem::path(path).parent_path() / picture).lexically_normal()};
    for (const pugi::xml_node region : atlas.children("SubTexture"))
        index.regions.push_back(readRegion(region));
    return index;
}

} // namespace engine
