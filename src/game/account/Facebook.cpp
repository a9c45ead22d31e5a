/*
 * Drives the Facebook session from login to logout and turns Graph answers into the lists and
 * flags of the globals. A granted login keeps the token and asks for friends, profile and
 * invitable friends; the profile's arrival then starts the game server login. Callbacks copy the
 * object or take a reference to the app or its globals, so a temporary `Facebook` is enough to
 * start a request. Reads go out unconditionally, while posts and request dialogs first need
 * `FB_LOGIN_SUCCESS`.
 */
#include "game/account/Facebook.h"

#include "device/Alerts.h"
#include "device/FacebookBridge.h"
#include "device/Mail.h"
#include "game/account/KeptValues.h"
#include "game/account/UserLogin.h"
#include "game/core/BetHud.h"
#include "game/core/GlobalVars.h"
#include "game/core/Numbers.h"
#include "game/core/Settings.h"

#include <fmt/core.h>

namespace game {

namespace {

/// The people of a Graph answer, without those who have no id.
std::vector<std::pair<Friend, Field>> peopleOf(const Field& answer) {
    // The raw record travels beside each `Friend`, because the plain `installed` flag cannot tell
    // a stated no from a missing answer.
    std::vector<std::pair<Friend, Field>> people;
    for (const Field& person : answer["data"].values())
        if (const std::string id = person["id"].textOr(""); !id.empty())
            people.emplace_back(Friend{id, person["name"].textOr(""), person["installed"].isTrue()}, person);
    return people;
}

void forgetFriends(GlobalVars& globals) {
    globals.FRIENDS_LIST.clear();
    globals.INSTALLED_FRIENDS_LIST.clear();
    globals.NOT_INSTALLED_FRIENDS_LIST.clear();
    globals.INV_FRIENDS_LIST.clear();
}

// The doubled braces are fmt's escape for literal ones. The pattern puts no quotes around the
// quantity and the hash because `jsonQuoted` brings its own, so the quantity travels as a JSON
// string and not as a number.
device::AppRequest giftRequest(const BootupConfig& config) {
    return {"You have received a gift through LMC", "Gift Received",
            fmt::format(R"({{"type":"gift","gift_typ":"coins","qty":{},"hash":{}}})",
                        net::jsonQuoted(decimal(config.GIFT_COINS_QTY)),
                        net::jsonQuoted(config.GIFT_COINS_HASH))};
}

} // namespace

void Facebook::authenticate() const {
    using Login = device::FacebookBridge::Login;
    // The Graph callbacks append to these lists, so a second login without this would list friends
    // twice.
    forgetFriends(app_.globals);
    app_.globals.PUBLISH_ACTION = false;

    const std::string keptToken = KeptValues(app_).get("FacebookAccessToken");
    // Copies the object, which is no more than a reference to the app, since the outcome can come
    // after the caller's temporary has gone.
    const auto onOutcome = [*this](Login outcome) {
        if (outcome == Login::Granted)
            loggedIn();
        else if (outcome == Login::Cancelled)
            showFailure("Facebook Login Cancelled", "Facebook Not Authenticated", {"Try Again", "Cancel"});
        else
            showFailure("Facebook Login Failed", "Your Facebook Login failed.", {"Try Again"});
    };
    app_.device.facebook.login(app_.login, app_.globals.data.fbook_appId, "user_friends", keptToken,
                               onOutcome);
}

void Facebook::loggedIn() const {
    GlobalVars& globals = app_.globals;
    globals.FB_ACCESS_TOKEN = app_.device.facebook.accessToken();
    KeptValues(app_).set("FacebookAccessToken", globals.FB_ACCESS_TOKEN);

    get("me/friends", {{"fields", "id,name,installed"}}, [&globals](const Field& answer) {
        for (const auto& [person, record] : peopleOf(answer)) {
            globals.FRIENDS_LIST.push_back(person);
            (person.installed ? globals.INSTALLED_FRIENDS_LIST : globals.NOT_INSTALLED_FRIENDS_LIST)
                .push_back(person);
        }
    });
    get("me", {}, [*this](const Field& profile) { takeProfile(profile); });
    // Does not depend on what the requests bring: the login page polls this flag, and posts and
    // dialogs are refused until it is true.
    globals.FB_LOGIN_SUCCESS = true;
    get("me/invitable_friends", {}, [&globals](const Field& answer) {
        // Only people whose record says outright that they have not installed the game go on this
        // list.
        for (const auto& [person, record] : peopleOf(answer))
            if (record["installed"].isFalse())
                globals.INV_FRIENDS_LIST.push_back(person);
    });
}

void Facebook::takeProfile(const Field& profile) const {
    const std::string id = profile["id"].textOr("");
    // Without the profile no server login starts, and the lobby would wait for it for ever.
    if (id.empty())
        return showConnectionLost(app_);

    KeptValues(app_).set("FacebookUserId", id);
    app_.hud.playerName = profile["name"].textOr("") + "\n";
    // Must be in place before `userLoginCall`, which builds its query at once and sends this id as
    // `fb_user_id`.
    app_.globals.FACEBOOK_USER_ID = id;
    UserLogin(app_).userLoginCall();
}

void Facebook::showFailure(const std::string& title, const std::string& message,
                           const std::vector<std::string>& buttons) const {
    // A kept token would make the fresh login page try again by itself, and never show its buttons.
    logout();
    device::Alert alert{title, message, {}};
    // Whatever its label, a button leads to "logout", so "Try Again" starts over on a fresh page
    // instead of repeating the login here.
    for (const std::string& label : buttons)
        alert.buttons.push_back({label, [&app = app_] { app.navigate("logout"); }});
    app_.device.alerts.show(app_.login, std::move(alert));
}

void Facebook::logout() const {
    forgetFriends(app_.globals);
    app_.device.facebook.logout();
    for (const char* key : {"FacebookAccessToken", "FacebookUserId"})
        KeptValues(app_).remove(key);
}

void Facebook::checkPublishPermission() const {
    if (!app_.globals.FB_LOGIN_SUCCESS)
        return;
    get("me/permissions", {}, [&globals = app_.globals](const Field& answer) {
        // The flag is only raised here; `authenticate` lowers it before each new login.
        for (const Field& entry : answer["data"].values())
            if (entry["permission"].textOr("") == "publish_actions" &&
                entry["status"].textOr("") == "granted")
                globals.PUBLISH_ACTION = true;
    });
}

void Facebook::postGraphFacebook(const net::Query& story) const {
    post("me/feed", story);
}

void Facebook::postActionFacebook(const std::string& action, const net::Query& parameters) const {
    // The two parts are encoded separately so that the colon between them stays a separator, while
    // one inside a part becomes %3A.
    post("me/" + net::percentEncode(app_.globals.data.fbook_appHandle) + ":" + net::percentEncode(action),
         parameters);
}

void Facebook::inviteFriendsFacebook() const {
    if (app_.globals.FB_LOGIN_SUCCESS)
        app_.device.facebook.showAppRequest(
            app_.login, {"You Have Been Invited To LMC", "LMC Invitation", R"({"type":"inv"})"});
}

void Facebook::gameRequestsFacebook(const std::vector<std::string>& ids, AppRequestType type) const {
    if (!app_.globals.FB_LOGIN_SUCCESS)
        return;
    device::AppRequest request =
        type == AppRequestType::Gift
            ? giftRequest(app_.globals.data)
            : device::AppRequest{"You have received an invitation through LMC", "Invite Received"};
    // Puts a comma before every id but the first: "12" and "34" give "12,34", and an empty list
    // leaves no recipients.
    for (const std::string& id : ids)
        request.recipients += (request.recipients.empty() ? "" : ",") + id;
    app_.device.facebook.showAppRequest(app_.login, request);
}

void Facebook::likePageFacebook() const {
    app_.device.facebook.showPage(app_.settings.fanPageId);
}

// Asks whether mail can be sent before composing, so a device without an account gets an alert
// instead. Support mail has its recipient filled in; a mail to a friend leaves it open for the
// player.
void Facebook::iOSSendEmail(MailKind kind) const {
    const std::string subject = "Larkmoor Vedovo!";
    device::Mail& mail = app_.device.mail;
    if (!mail.canSend())
        app_.device.alerts.show(app_.login,
                                {"Email not setup!", "Oops! Email service is not setup on this device."});
    else if (kind == MailKind::Support)
        mail.compose({subject, {app_.settings.supportEmail}, "<Please type your feedback here>"});
    else
        mail.compose(
            {.subject = subject,
             .body = "Hey! I am playing Larkmoor Vedovo on my iPad. It is awesome! \n\n Check it out: \n " +
                     app_.globals.data.ITUNES_URL});
}

void Facebook::get(const std::string& path, const net::Query& parameters,
                   std::function<void(const Field&)> done) const {
    app_.device.facebook.graph(app_.login, net::Method::Get, path, parameters, std::move(done));
}

void Facebook::post(const std::string& path, const net::Query& parameters) const {
    // Without a login the post is dropped silently; with one, the empty callback leaves its
    // outcome unreported.
    if (app_.globals.FB_LOGIN_SUCCESS)
        app_.device.facebook.graph(app_.login, net::Method::Post, path, parameters, {});
}

} // namespace game
