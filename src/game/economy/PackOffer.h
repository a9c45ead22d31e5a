#pragma once

#include "game/core/GameSetup.h"
#include "game/core/Vocabulary.h"

#include <optional>

namespace game {

/// The starter pack or the combo that a player is offered.
struct PackOffer {
    /// One file name, percent-encoded.
    std::string artwork;
    /// The `store_id` behind each buy control; empty where the catalogue has no such pack.
    std::vector<std::string> storeIds;

    /// From the user state's "usr_sale". An entry that is malformed, or names no known pack, is no offer.
    static std::optional<PackOffer> choose(const Field& sale, const GameSetup& setup);
};

} // namespace game
