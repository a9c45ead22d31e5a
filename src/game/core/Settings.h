#pragma once

#include <optional>
#include <string>

namespace game {

/// What the game is told from outside: by flag, environment or configuration file.
struct Settings {
    /// Where the bootup, login and merge scripts are, without a closing slash.
    std::string host;
    std::string graphHost;
    /// Off selects the iOS paths.
    bool android = true;
    /// The link that opened the game.
    std::optional<std::string> invokeArgument;

    std::string analyticsKey;
    /// The game's identifier in the Play Store.
    std::string storeId = "com.larkmoor.vedovo";
    /// Stands before a pack's id in an App Store product id.
    std::string productPrefix = "com.larkmoor.vedovo.";
    /// Handed to the Google Play billing service at each start.
    std::string billingKey;
    std::string fanPageId = "larkmoorvedovo";
    std::string supportEmail = "support@larkmoor.example";
    /// Follows the maker's name in the about text.
    std::string companyForm = "Private Limited";
};

} // namespace game
