/*
 * Asks for a rating and opens the store page that fits the device. "Later" is remembered only in
 * the globals, while opening the page is also noted in the keychain and so outlasts a restart.
 */
#include "game/account/RateApp.h"

#include "device/Alerts.h"
#include "device/Links.h"
#include "device/System.h"
#include "game/account/KeptValues.h"
#include "game/core/App.h"
#include "game/core/GlobalVars.h"
#include "game/core/Settings.h"

namespace game {

void RateApp::postRateUs() const {
    if (app_.globals.ANDROID || app_.globals.RATE_US || KeptValues(app_).get("RATE") == "1")
        return;
    const auto later = [&globals = app_.globals] { globals.RATE_US = true; };
    app_.device.alerts.show(app_.login, {"Rate Game",
                                         "Love Playing Larkmoor Vedovo? We would love to hear from you.",
                                         {{"Later", later}, {"Rate Us", [*this] { openRatePage(); }}}});
}

void RateApp::openRatePage() const {
    const bool playStore = app_.device.system.info().manufacturer.find("Android") != std::string::npos;
    app_.device.links.open(playStore ? "market://details?id=" + app_.settings.storeId + "&reviewId=0"
                                     : app_.globals.data.ITUNES_RATING_URL);
    // Written once the page has been opened, whether or not a rating follows. On Android the call
    // stores nothing.
    KeptValues(app_).set("RATE", "1");
}

} // namespace game
