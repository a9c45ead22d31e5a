/*
 * Answers the social paths: pictures, lists of people, and posts. `answerGraph` draws pictures at
 * once, without a token; everything else runs inside a backend transaction. There, one path issues
 * tokens, and the others demand a known one before reading or posting. A post has no effect beyond
 * its line in the journal.
 */
#include "localserver/Backend.h"
#include "localserver/web/Routes.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace localserver {
namespace {

using net::Json;

// An explicit width or height beats the named type, and one that is no number falls back to it.
// Type `normal` alone gives 128; a width of 2000 is cut to 512.
int pictureSide(const WebRequest& request, std::string_view side) {
    const std::string type = request.field("type");
    const double named = type == "large" ? 200 : type == "normal" ? 128 : 100;
    return static_cast<int>(std::clamp(net::parseNumber(request.field(side)).value_or(named), 1.0, 512.0));
}

WebAnswer answerPicture(Backend& backend, const WebRequest& request, std::string_view id) {
    if (!backend.picturesAvailable)
        return failure(503, "pictures are not available");
    return {backend.album.png(id, pictureSide(request, "width"), pictureSide(request, "height")),
            "image/png"};
}

// Calls `personAt` with 0 to `count` - 1, so one loop serves both kinds of friends.
Json listOf(int count, Person (*personAt)(int), bool installed) {
    Json people = Json::array();
    for (int number = 0; number < count; ++number) {
        const Person person = personAt(number);
        people.push_back({{"id", person.id}, {"name", person.name()}, {"installed", installed}});
    }
    return {{"data", std::move(people)}};
}

WebAnswer answerRead(const Backend& backend, std::string_view path) {
    if (path == "me")
        return {Json{{"id", facebookPlayer().id}, {"name", facebookPlayer().name()}}.dump()};
    if (path == "me/friends")
        return {listOf(backend.friendCount, playingFriend, true).dump()};
    if (path == "me/invitable_friends")
        return {listOf(invitableCount, invitableFriend, false).dump()};
    if (path == "me/permissions")
        return {R"({"data":[{"permission":"user_friends","status":"granted"},)"
                R"({"permission":"publish_actions","status":"granted"}]})"};
    return failure(404, "no such path");
}

WebAnswer answerPost(Store& store, std::string_view path, net::Query fields) {
    // Custom actions have a colon in their path, as in `me/space:verb`.
    const bool isAction = path.starts_with("me/") && path.find(':') != path.npos;
    if (path != "me/feed" && path != "me/apprequests" && !isAction)
        return failure(404, "no such path");
    // Tokens are stored only as digests, so the journal mustn't receive one in plain text.
    // `fields` is a copy, which leaves the request intact.
    std::erase_if(fields, [](const auto& field) { return field.first == "access_token"; });
    store.note(Journal::Posts, std::string(path) + "?" + net::encodeQuery(fields));
    return {R"({"success":true})"};
}

} // namespace

WebAnswer answerGraph(Backend& backend, const WebRequest& request, std::string_view path) {
    // Drawn outside the lock: a list full of faces holds up no spin.
    if (constexpr std::string_view picture = "/picture"; path.ends_with(picture))
        return answerPicture(backend, request, path.substr(0, path.size() - picture.size()));

    const bool posted = request.method == net::Method::Post;
    // The return type is spelled out because the braced returns inside can't have theirs deduced.
    return backend.transaction([&]() -> WebAnswer {
        // Comes before the token check, since a caller asking for a token has none to show yet.
        if (posted && path == "oauth/access_token") {
            if (request.field("client_id") != backend.catalogue.facebookAppId)
                return failure(400, "no such application");
            return {Json{{"access_token", backend.store.issueToken()}}.dump()};
        }
        if (!backend.store.knowsToken(request.field("access_token")))
            return failure(401, "the access token is not valid");
        return posted ? answerPost(backend.store, path, request.fields) : answerRead(backend, path);
    });
}

} // namespace localserver
