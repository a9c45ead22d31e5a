#pragma once

#include "kit/Atlas.h"
#include "kit/Image.h"

namespace baker {

struct PackedAtlas {
    Image image;
    std::string xml;
};

/// Folds the pieces and lays them out in as little room as it finds, each with its edge pixels repeated
/// around it.
/// Throws when they do not fit into 4096 x 4096.
PackedAtlas pack(const Atlas& atlas, const std::string& imageFile);

} // namespace baker
