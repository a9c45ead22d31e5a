/*
 * Runs the game server login as a chain in which each answer starts the next request: session,
 * user state, pending gifts and, for a feed link, its reward. Results go into the globals, the
 * keychain, the HUD and the sound settings. The order matters, because the user state overwrites
 * the balance to which the feed reward is added. Callbacks copy the object, so the chain outlives
 * the temporary that began it.
 */
#include "game/account/UserLogin.h"

#include "device/Analytics.h"
#include "device/System.h"
#include "engine/Clock.h"
#include "game/account/KeptValues.h"
#include "game/account/UserState.h"
#include "game/account/Virality.h"
#include "game/core/App.h"
#include "game/core/Balance.h"
#include "game/core/BetHud.h"
#include "game/core/Numbers.h"
#include "game/core/Settings.h"
#include "game/core/SoundManager.h"
#include "game/core/Web.h"
#include "net/Crypto.h"

namespace game {

namespace {

// Builds on the common device fields. Values a guest does not have are sent as the text "null", so
// the query has the same keys for both kinds of player.
net::Query loginQuery(const GlobalVars& globals, const std::string& deviceId) {
    const bool facebook = globals.facebookPlayer();
    net::Query query = deviceQuery(globals);
    query.insert(query.end(), {{"type", facebook ? "fb" : "guest"},
                               {"fb_user_id", facebook ? globals.FACEBOOK_USER_ID : "null"},
                               {"lmc_id", deviceId},
                               {"mac", "null"},
                               {"udid", "null"},
                               {"imei", "null"},
                               {"fb_access_token", facebook ? globals.FB_ACCESS_TOKEN : "null"}});
    return query;
}

} // namespace

void UserLogin::userLoginCall() const {
    signIn(Script::Login);
}

void UserLogin::userMergeCall() const {
    signIn(Script::Merge);
}

void UserLogin::signIn(Script script) const {
    const std::string deviceId = net::sha1(app_.device.system.info().capabilities);
    // Written only when nothing is kept yet, so the first id stays even if the device's
    // capabilities, and with them the hash, change later.
    if (KeptValues(app_).get("LMG_UID").empty())
        KeptValues(app_).set("LMG_UID", deviceId);

    // The time-out only warns: an answer that still comes signs the player in.
    Timer timeOut = app_.clock.after(app_.login, webTimeOut, [&app = app_] { showConnectionLost(app); });
    const std::string path = script == Script::Merge ? "/lmc/code/merge.php" : "/lmc/code/login.php";
    app_.http.send(postTo(app_.settings.host + path, loginQuery(app_.globals, deviceId)),
                   app_.login.guard([*this, script, timeOut](const net::HttpResponse& response) mutable {
                       timeOut.cancel();
                       // A failed request becomes an empty field, which has no user id and so ends
                       // in the same connection alert as an unusable answer.
                       takeSession(script, response.ok() ? Field::tryParse(response.body) : Field());
                   }));
}

void UserLogin::takeSession(Script script, const Field& answer) const {
    const std::string id = answer["user_id"].textOr(""), signature = answer["user_sig"].textOr("");
    if (id.empty() || signature.empty())
        return showConnectionLost(app_);

    // After a merge the guest account is the one just returned, and the mark keeps the login page
    // from offering the merge again.
    if (script == Script::Merge) {
        KeptValues(app_).set("USER_MERGED", "1");
        KeptValues(app_).set("LMG_Guest_USER", id);
    }
    // Has to be set before the user state arrives, because `copyInto` looks up the player's rank
    // by this id.
    app_.globals.LMG_USER_LOGINID = id;
    app_.globals.USER_SIG = signature;
    ask("User.get", LmcUserEvent::LMC_USER_LOGIN, &UserLogin::takeUserState);
}

void UserLogin::takeUserState(const Field& answer) const {
    const UserState user = UserState::read(answer);
    GlobalVars& globals = app_.globals;
    // Only a guest's name goes to the HUD here; a Facebook player's was put there by
    // `Facebook::takeProfile`. A guest without a name gets "Guest" and picture "1".
    if (globals.facebookPlayer()) {
        KeptValues(app_).set("LMG_FB_USER", user.id);
        KeptValues(app_).set("LMG_FB_NAME", user.name);
    } else {
        KeptValues(app_).set("LMG_Guest_USER", user.id);
        app_.hud.playerName = user.name.empty() ? "Guest" : user.name;
        globals.GUEST_IMAGE_ID = user.name.empty() ? "1" : user.image;
    }
    user.copyInto(globals);
    app_.music.muteAll(!user.music);
    app_.soundFXs.muteAll(!user.sounds);

    ask("Request.getAllReq", LmcUserEvent::LMC_GETALL_REQUEST, &UserLogin::takeGifts);
    Virality(app_).getBaseJson();
}

void UserLogin::takeGifts(const Field& answer) const {
    GlobalVars& globals = app_.globals;
    globals.REQUEST_ARRAY = readPendingGifts(answer, globals.data.GIFT_COINS_QTY);
    // With a feed link, `REQUESTS_LOADED` waits for the reward's answer, so whoever watches the
    // flag finds the popup data ready. Without one there is nothing more to wait for.
    if (const auto data = feedLinkData(globals.INVOKESTRING.value_or(""), globals.data.fbook_appId))
        ask("Feeds.collect", LmcUserEvent::FEED_COLLECT, &UserLogin::takeFeedReward, {{"data", *data}});
    else
        globals.REQUESTS_LOADED = true;
}

void UserLogin::takeFeedReward(const Field& answer) const {
    GlobalVars& globals = app_.globals;
    if (answer["show_popup"].integer() == 1) {
        globals.FEED_CHIPS = answer["chips"].amount();
        globals.FEED_MESSAGE = answer["message"].textOr("");
        globals.SHOW_FEED_POP = true;
        // The lobby may have copied the user state's balance or be about to: the reward goes into both.
        globals.LMC_AC_BALANCE += globals.FEED_CHIPS;
        creditChips(app_, globals.FEED_CHIPS, decimal);
    }
    // Set even when no popup is due, since the chain ends here either way.
    globals.REQUESTS_LOADED = true;
}

// Sends one step of the chain and passes its answer to the member function `take`, called on a
// copy of this object.
void UserLogin::ask(const std::string& action, LmcUserEvent event,
                    void (UserLogin::*take)(const Field&) const, net::amf::Members parameters) const {
    Lmc(app_, app_.login)
        .on(event, [*this, take](const Field& answer) { (this->*take)(answer); })
        .onConnectionLost([&app = app_] {
            app.device.analytics.logEvent("connectionLost", {{"location", "userLoginCall"}});
        })
        .orLogout()
        .makeCall(action, std::move(parameters));
}

std::optional<std::string> feedLinkData(std::string_view link, const std::string& appId) {
    const auto mark = link.find('#') != link.npos ? link.find('#') : link.find('?');
    if (!link.starts_with("fb" + appId + "://") || mark == link.npos)
        return {};
    return net::encodeQuery(net::decodeQuery(link.substr(mark + 1)));
}

} // namespace game
