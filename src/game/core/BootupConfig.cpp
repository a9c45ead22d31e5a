/*
 * Turns the server's bootup answer into a BootupConfig. The two URLs that the game can't do
 * without are checked first and refuse the whole answer; the other fields fall back to a default,
 * an empty text or 0.
 */
#include "game/core/BootupConfig.h"

namespace game {

namespace {

/// The game's requests and its documents go there, so one without a host would fail each of them until a
/// restart.
bool namesAHost(std::string_view url) {
    for (const std::string_view scheme : {"http://", "https://"})
        if (url.starts_with(scheme))
            return url.size() > scheme.size() && url[scheme.size()] != '/';
    return false;
}

/// A time-out below a second would fail every request at once.
int timeOut(const Field& seconds, int fallback) {
    // A missing number reads as 0 and so takes the fallback: without amf_dfault_delay the time-out
    // is 4 seconds, with 20 it is 20.
    const int whole = seconds.integerOr(0);
    return whole >= 1 ? whole : fallback;
}

} // namespace

BootupConfig BootupConfig::read(const Field& answer) {
    const BootupConfig defaults;
    const Field gateway = answer["amf_smartGate_url"], resources = answer["base_res_url"];
    // An answer without a usable base_res_url is refused just like one without a gateway.
    for (const Field& url : {gateway, resources})
        if (!namesAHost(url.text()))
            url.refuse("names no host");
    // Designated initialisers must follow the order of the struct's fields, so a new field needs
    // the same place in both.
    return {
        .gatewayUrl = gateway.text(),
        .errorLogUrl = answer["error_log_url"].textOr(""),
        .AMF_DEFAULT_DELAY = timeOut(answer["amf_dfault_delay"], defaults.AMF_DEFAULT_DELAY),
        .AMF_ISTORE_DELAY = timeOut(answer["amf_istore_delay"], defaults.AMF_ISTORE_DELAY),
        .BASE_RES_URL = resources.text(),
        .LOCALE_URL = answer["locale_url"].textOr(""),
        .GAME_SETUP_URL = answer["game_setup_url"].textOr(""),
        .BASE_CALLBACK_URL = answer["base_callback_url"].textOr(""),
        .ITUNES_URL = answer["itunes_game_url"].textOr(""),
        .ITUNES_RATING_URL = answer["itunes_ratings_url"].textOr(""),
        .fbook_appId = answer["fbook_appId"].textOr(""),
        .fbook_appUrl = answer["fbook_appUrl"].textOr(""),
        .fbook_appHandle = answer["fbook_appHandle"].textOr(""),
        .STOREDISCOUNT = answer["discount"].numberOr(0),
        .displayGroup = answer["display_group"].textOr(""),
        .GIFT_COINS_QTY = answer["gfits"]["coins"]["qty"].amountOr(0),
        .GIFT_COINS_HASH = answer["gfits"]["coins"]["hash"].textOr(""),
        .minSupportedBuild = answer["min_supp_build"].numberOr(0),
        .currentBuild = answer["current_build"].numberOr(0),
        .updateSuggested = answer["update_suggested"].isTrue(),
    };
}

} // namespace game
