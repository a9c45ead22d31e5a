/*
 * Builds Facebook posts by filling templates from the game-setup document with the current
 * globals. `getBaseJson` stores that document, and the posting methods then look their template up
 * in `baseJsonObj.virality`: feed stories by position, actions and achievements by name.
 * `fillTemplate` does the replacing for all of them, and `Facebook` sends the result. The like
 * prompt stands apart: it needs no template and remembers its answer instead.
 */
#include "game/account/Virality.h"

#include "device/Alerts.h"
#include "game/account/KeptValues.h"
#include "game/core/BetHud.h"
#include "game/core/GlobalVars.h"
#include "game/core/Numbers.h"
#include "game/core/TextParser.h"
#include "net/Http.h"

#include <algorithm>

namespace game {

namespace {

/// The address of what an action or an achievement is about. `detail` is the one placeholder in which
/// the two differ.
std::string objectUrl(const PostTemplate& form, const GlobalVars& globals, net::Query::value_type detail,
                      bool ofBonusGame) {
    // Both spellings of the image placeholder are listed because neither contains the other, so
    // one entry could not fill both.
    return fillTemplate(form.object_url,
                        {{"%app_url%", globals.data.fbook_appUrl},
                         {"%base_callback_url%", globals.data.BASE_CALLBACK_URL},
                         std::move(detail),
                         {"%img_id%", globals.ROOM_NO},
                         {"%$img_id%", globals.ROOM_NO},
                         {"%new_rm_id%", globals.NEW_ROOM_NO},
                         {"%new_rm_nm%", globals.UNLOC_ROOMID},
                         {"%name%", ofBonusGame ? globals.BONUS_GAME_NAME : globals.ROOM_ID}});
}

} // namespace

// Works on its own copy of the text. Each search starts at the beginning again, so a placeholder
// inside an inserted value is filled too if its entry comes later. With "%a%" as "1", "%a%-%a%"
// becomes "1-%a%": a repeated placeholder needs a second entry.
std::string fillTemplate(std::string text, const net::Query& placeholders) {
    for (const auto& [placeholder, value] : placeholders)
        if (const auto at = text.find(placeholder); at != std::string::npos)
            text.replace(at, placeholder.size(), value);
    return text;
}

void Virality::getBaseJson() const {
    GlobalVars& globals = app_.globals;
    // The callback captures the globals, not `this`, because a `Virality` may be a temporary that
    // is gone when the answer arrives.
    app_.http.send({.url = globals.data.BASE_RES_URL + globals.data.GAME_SETUP_URL},
                   app_.scope.guard([&globals](const net::HttpResponse& response) {
                       // A failed request or a body that is no JSON object leaves the earlier
                       // document and the flag as they were.
                       if (!response.ok() || !Field::tryParse(response.body).isObject())
                           return;
                       // The lobby reads the same document, and logs what is wrong with it.
                       globals.baseJsonObj = GameSetup::read(response.body, [](const std::string&) {});
                       // Raised after the document is stored, so code that sees the flag finds the
                       // data in place.
                       globals.BASEJSON_LOADED = true;
                   }));
}

void Virality::getFeedData(Story story) const {
    const GlobalVars& globals = app_.globals;
    // The story's number is its index, so the document must list the level-up template first and
    // the bonus game's second.
    const auto index = static_cast<std::size_t>(story);
    if (!globals.virality_data || index >= globals.baseJsonObj.virality.size())
        return;

    const PostTemplate& form = globals.baseJsonObj.virality[index];
    const FeedValues& feed = *globals.virality_data;
    const net::Query values{{"%data%", story == Story::LevelUp ? feed.level_up : feed.bonus_gm},
                            {"%time%", decimal(globals.PLAYER_SERVERTIME)},
                            {"%uid%", globals.LMG_USER_LOGINID.value_or("")},
                            {"%dt%", feed.dt},
                            {"%game_id%", globals.ROOM_NO},
                            {"%base_res_url%", globals.data.BASE_RES_URL},
                            {"%base_callback_url%", globals.data.BASE_CALLBACK_URL},
                            {"%fbook_appUrl%", globals.data.fbook_appUrl},
                            {"%bonus_game_name%", globals.BONUS_GAME_NAME},
                            {"%name%", app_.hud.playerName},
                            {"%level%", std::to_string(globals.CURRENT_LEVEL)}};
    // Templates number their texts from 1 and `getTextMessage` from 0, so a title of 5 fetches
    // message 4.
    const auto text = [&](int number) { return fillTemplate(app_.texts.getTextMessage(number - 1), values); };
    const std::string link = fillTemplate(form.link, values);
    const net::Query post{{"name", text(form.title)},
                          {"caption", text(form.caption)},
                          {"description", text(form.description)},
                          {"link", link},
                          {"picture", fillTemplate(form.picture, values)},
                          {"actions", R"([{"name":"Play","link":)" + net::jsonQuoted(link) + "}]"}};
    // One empty member drops the whole post. "actions" can't trigger this, as it has fixed text
    // around the link.
    if (std::ranges::none_of(post, [](const auto& member) { return member.second.empty(); }))
        Facebook(app_).postGraphFacebook(post);
}

void Virality::publishAction(const std::string& actionName, const std::string& objectType) const {
    const PostTemplate* form = actionTemplate(actionName);
    if (!form)
        return;
    const GlobalVars& globals = app_.globals;
    // The level sent is the one after the current: at level 4 the address gets "5".
    const std::string url = objectUrl(*form, globals, {"%level%", std::to_string(globals.CURRENT_LEVEL + 1)},
                                      actionName == "master");
    const bool known = objectType == "reels_in_a_game" || objectType == "level" ||
                       objectType == "bonus_game" || objectType == "mega_win";
    // An object type outside the four still posts the action, but with no object attached.
    Facebook(app_).postActionFacebook(form->action, known ? net::Query{{objectType, url}} : net::Query{});
}

void Virality::publishAchievement(Achievement achievement) const {
    const PostTemplate* form = actionTemplate("earn");
    if (!form)
        return;
    // The enum's value goes into the address, so its numbering from 1 matters: `BonusGame` is sent
    // as "3".
    const std::string url =
        objectUrl(*form, app_.globals, {"%achiv_type%", std::to_string(static_cast<int>(achievement))},
                  achievement == Achievement::BonusGame);
    Facebook(app_).postActionFacebook(form->action, {{"achievement", url}});
}

void Virality::postFbLike() const {
    if (app_.globals.ANDROID || app_.globals.FB_LIKE_LATER || KeptValues(app_).get("FB_LIKE") == "1")
        return;
    // "Later" only sets a flag in the globals, while "Like" writes a kept value. Either one stops
    // the next prompt.
    const auto later = [&globals = app_.globals] { globals.FB_LIKE_LATER = true; };
    // Copies the object, since the button is pressed after this method has returned. The copy
    // still refers to the same `App`.
    const auto like = [*this] {
        fbFanPage();
        KeptValues(app_).set("FB_LIKE", "1");
    };
    app_.device.alerts.show(app_.login, {"Follow Us On FB",
                                         "Great Going! Love Playing LM Vedovo?. Like us on FB",
                                         {{"Later", later}, {"Like", like}}});
}

// Gives null when publishing is off, the name is unknown or the template has no action. Of several
// templates with one name the last counts, even if its action is empty. The pointer leads into
// `baseJsonObj`, so don't keep it past a reload of the document.
const PostTemplate* Virality::actionTemplate(const std::string& name) const {
    const PostTemplate* last = nullptr;
    for (const PostTemplate& form : app_.globals.baseJsonObj.virality)
        if (form.name == name)
            last = &form;
    return app_.globals.PUBLISH_ACTION && last && !last->action.empty() ? last : nullptr;
}

} // namespace game
