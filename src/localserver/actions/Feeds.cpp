/*
 * Makes and checks the links of shared stories. A link carries its story, author and day as plain
 * fields, with a signature of the three made with feedKey. Collecting computes that signature
 * again from the link's own fields and compares the two.
 */
#include "localserver/actions/Feeds.h"

#include "localserver/actions/Actions.h"
#include "net/Crypto.h"
#include "net/Query.h"

namespace localserver {
namespace {

// The field names and their order are part of what is signed, so a change to either makes links
// already shared worthless.
std::string storyHash(const Backend& backend, const std::string& story, const std::string& author,
                      const std::string& day) {
    return net::sign(backend.feedKey, net::encodeQuery({{"story", story}, {"uid", author}, {"dt", day}}));
}

} // namespace

Json storyHashes(const Backend& backend, const std::string& author) {
    const std::string day = std::to_string(backend.today());
    Json hashes{{"dt", day}};
    for (const char* story : {"level_up", "bonus_gm"})
        hashes[story] = storyHash(backend, story, author, day);
    return hashes;
}

std::string storyLink(const Backend& backend, const std::string& author) {
    const std::string story = "level_up", day = std::to_string(backend.today());
    return "fb" + backend.catalogue.facebookAppId + "://play?" +
           net::encodeQuery({{"story", story},
                             {"data", storyHash(backend, story, author, day)},
                             {"uid", author},
                             {"dt", day}});
}

Json collectFeedReward(Call& call) {
    const auto link = net::decodeQuery(call.params["data"].text());
    // A missing field counts as empty text.
    const auto value = [&](std::string_view name) { return net::valueOf(link, name).value_or(""); };
    const std::string hash = storyHash(call.backend, value("story"), value("uid"), value("dt"));
    // The collector is part of the claim, so one story can reward many players, but each only
    // once. The claim is the last of the tests below because it leaves a mark: a link that fails
    // an earlier one makes none.
    const std::string collector = std::to_string(call.player.id);

    // The game sends its link again at every login, so one that brings nothing is no error.
    if (!net::sameSecret(hash, value("data")) || value("uid") == collector ||
        !call.backend.store.claim("story " + hash + " for " + collector))
        return {{"show_popup", 0}};
    call.player.chips += call.economy().feedReward;
    return {{"show_popup", 1},
            {"chips", call.economy().feedReward},
            {"message", "A friend has shared their luck with you"}};
}

} // namespace localserver
