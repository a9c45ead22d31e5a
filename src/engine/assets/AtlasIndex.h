#pragma once

#include "engine/Folding.h"
#include "engine/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// What an atlas's XML says.
struct AtlasIndex {
    struct Region {
        std::string name;
        Rect area;
        /// When the area holds less than the whole picture.
        std::optional<Folding> folding;
    };

    /// From the asset folder.
    std::string picturePath;
    std::vector<Region> regions;
};

/// `path` is that of the XML, beside which the picture is looked for. Throws when it is no atlas.
AtlasIndex parseAtlasIndex(std::string_view xml, const std::string& path);

} // namespace engine
