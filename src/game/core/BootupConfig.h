#pragma once

#include "game/core/Vocabulary.h"

#include <optional>
#include <string>

namespace game {

/// The answer of the bootup request. A text that it lacks is empty.
struct BootupConfig {
    std::string gatewayUrl;
    std::string errorLogUrl;
    /// Time-outs in seconds.
    int AMF_DEFAULT_DELAY = 4, AMF_ISTORE_DELAY = 15;

    std::string BASE_RES_URL, LOCALE_URL, GAME_SETUP_URL, BASE_CALLBACK_URL;
    std::string ITUNES_URL, ITUNES_RATING_URL;
    std::string fbook_appId, fbook_appUrl, fbook_appHandle;

    /// In percent.
    double STOREDISCOUNT = 0;
    /// The store's group of packs in the game-setup document.
    std::string displayGroup;
    double GIFT_COINS_QTY = 0;
    std::string GIFT_COINS_HASH;

    double minSupportedBuild = 0, currentBuild = 0;
    bool updateSuggested = false;

    /// Throws `BadData` when the answer names no gateway.
    static BootupConfig read(const Field& answer);
};

} // namespace game
