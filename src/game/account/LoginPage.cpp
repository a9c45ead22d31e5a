/*
 * Loads the login art, then either resumes a Facebook login from a kept token or shows the two
 * buttons. Each way in sets the login type, starts requests that live in `app.login` rather than
 * in this page, and moves on to the menu. A guest goes there at once, a Facebook player when
 * `FB_LOGIN_SUCCESS` turns true.
 */
#include "game/account/LoginPage.h"

#include "device/Alerts.h"
#include "device/Links.h"
#include "game/account/Facebook.h"
#include "game/account/KeptValues.h"
#include "game/account/UserLogin.h"
#include "game/core/GlobalVars.h"
#include "game/core/SoundManager.h"
#include "game/layout/LoginPageVars.h"

namespace game {

void LoginPage::onAddedToStage() {
    logEvent("loginPageEntered");
    assets.enqueue(artPath("LoginScreen", "LoginSpriteSheet.xml")).load(scope(), [this] { arrange(); });
}

// A kept token skips both the buttons and the upgrade check. It is there after a granted login and
// gone after `Facebook::logout`, which is why a failed login comes back to a page with buttons.
void LoginPage::arrange() {
    if (!KeptValues(app).get("FacebookAccessToken").empty())
        return fbLoginNow();
    drawButtons();
    checkUpgrade();
}

void LoginPage::drawButtons() {
    using Vars = LoginPageVars;
    add(image("Log_In_BTN_Base_Vertual")).at(Vars::buttonBaseX, Vars::buttonBaseY);
    add(button("Login_Facebook_01", "Login_Facebook_02"))
        .at(Vars::facebookLoginX, Vars::facebookLoginY)
        .onTap([this] { fbLoginNow(); });
    add(button("Login_Guest_01", "Login_Guest_02"))
        .at(Vars::guestLoginButtonX, Vars::guestLoginButtonY)
        .onTap([this] { guestTapped(); });
    add(label("Log in with", font::regular, Vars::facebookBtnTextWidth, Vars::facebookBtnTextHeight,
              Vars::facebookBtnTextSize))
        .at(Vars::facebookLoginNonUkX, Vars::facebookLoginNonUkY);
    add(label("Log in as Guest", font::regular, Vars::guestBtnTextWidth, Vars::guestBtnTextHeight,
              Vars::guestBtnTextSize))
        .at(Vars::guestLoginButtonNonUkX, Vars::guestLoginButtonNonUkY)
        .colored(0x5E2F00);
}

// Compares the running build with two limits. With build 4, minimum 3 and current 5, only the
// second alert can show, and only if the update is suggested. The alert for an unsupported build
// offers no "Later".
void LoginPage::checkUpgrade() {
    const BootupConfig& config = app.globals.data;
    const auto upgrade = [&links = app.device.links, url = config.ITUNES_URL] { links.open(url); };
    if (GlobalVars::BUILD_MAJOR < config.minSupportedBuild)
        app.device.alerts.show(
            app.login, {"Upgrade Manager", "Please upgrade to the latest version.", {{"Upgrade", upgrade}}});
    if (GlobalVars::BUILD_MAJOR < config.currentBuild && config.updateSuggested)
        app.device.alerts.show(app.login, {"Upgrade Manager",
                                           "Latest version available in AppStore.",
                                           {{"Upgrade Now", upgrade}, {"Later"}}});
}

void LoginPage::guestTapped() {
    beginAttempt("Guest");
    const KeptValues kept(app);
    // A merge makes sense only when both kinds of account have signed in on this device and have
    // not been joined yet. On Android kept values read as empty, so the offer never appears there.
    if (!kept.get("LMG_FB_USER").empty() && !kept.get("LMG_Guest_USER").empty() &&
        kept.get("USER_MERGED") != "1")
        offerMerge();
    else
        enterAsGuest(false);
}

void LoginPage::offerMerge() {
    logEvent("MergePopupShow");
    const auto merge = [this] {
        logEvent("MergePopupAction", {{"action", "MergeAccount"}});
        enterAsGuest(true);
    };
    // Skipping leaves `USER_MERGED` unset, so the offer returns at the next guest login.
    app.device.alerts.show(scope(),
                           {"Merge Accounts!",
                            "Would you like to merge your account with " + KeptValues(app).get("LMG_FB_NAME"),
                            {{"Merge Now", merge}, {"Skip", [this] { enterAsGuest(false); }}}});
}

void LoginPage::enterAsGuest(bool merge) {
    app.globals.LOGINTYPE = LoginType::Guest;
    if (merge)
        UserLogin(app).userMergeCall();
    else
        UserLogin(app).userLoginCall();
    // Does not wait for the server: the answer is awaited in `app.login` and arrives after the
    // page has been left.
    navigate("backtomenu");
}

void LoginPage::fbLoginNow() {
    beginAttempt("Facebook");
    app.globals.LOGINTYPE = LoginType::Facebook;
    Facebook(app).authenticate();
    const auto granted = [this] { return app.globals.FB_LOGIN_SUCCESS; };
    // Polls because `authenticate` returns before the outcome is known and reports success only
    // through the flag.
    poll(0.2, granted, [this] { navigate("backtomenu"); });
}

void LoginPage::beginAttempt(const std::string& type) {
    // Stops further taps, so a second attempt cannot start beside the first.
    touchable = false;
    playClick();
    logEvent("Login", {{"type", type}});
    app.music.stopAllSounds();
}

} // namespace game
