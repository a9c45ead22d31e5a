/*
 * Builds the reply that describes a player's account, and applies the player's own changes to it.
 * getUser joins the call's player with the catalogue, the economy, the clock and the store;
 * helpers work out the parts that need more than a lookup. The two update calls change the call's
 * player in place and have nothing to report back.
 */
#include "localserver/actions/Actions.h"
#include "localserver/actions/Feeds.h"

#include <algorithm>
#include <cmath>

namespace localserver {
namespace {

// A player without a Facebook id gets a default Person, so both name parts go out empty. The wait
// for the bonus stops at 0: ready at 1000, it is 60 at time 940 and still 0 at 1200.
Json userInfo(const Call& call) {
    const Player& player = call.player;
    const Person person = player.facebookId.empty() ? Person() : facebookPlayer();
    return {{"id", std::to_string(player.id)},
            {"name", player.name},
            {"first_name", person.firstName},
            {"last_name", person.lastName},
            {"image_url", player.avatar},
            {"level", player.level},
            {"xp", player.xp},
            {"chips", player.chips},
            {"coins", player.coins},
            {"cov_coins", player.convertsCoins ? 1 : 0},
            {"bonus_time_left", std::max<std::int64_t>(player.bonusReadyAt - call.backend.now(), 0)},
            {"bonus_chips", call.economy().loginBonus}};
}

/// The starter pack is offered until it has been bought.
Json sales(const Call& call) {
    // Parsed anew for each call, so striking out an offer below changes this reply and not the
    // catalogue.
    Json offers = Json::parse(call.catalogue().offersText);
    // A bought pack leaves a 0 under its key instead of losing the key.
    if (std::ranges::count(call.player.packsBought, offers["starter_pack"]["pack_id"].get<int>()) > 0)
        offers["starter_pack"] = 0;
    return offers;
}

/// Everyone who has played here, among the friends; the biggest winner first.
Json leaderboard(Store& store) {
    // A multimap, because two people may have won the same amount and a map would drop one of
    // them. Equal winners stay in the order in which they were added, friends before stored
    // players.
    std::multimap<double, Json, std::greater<>> ranked;
    const auto add = [&](const std::string& id, const std::string& name, double won,
                         const std::string& facebookId, const std::string& avatar) {
        ranked.emplace(won, Json{{"id", id},
                                 {"name", name},
                                 {"total_won", std::floor(won)},
                                 {"fb_user_id", facebookId},
                                 {"image_url", avatar}});
    };
    // A friend's id doubles as the Facebook id, while a stored player has a separate one that may
    // be empty.
    for (int number = 0; number < usualFriendCount; ++number) {
        const Person rival = playingFriend(number);
        add(rival.id, rival.name(), rival.totalWon, rival.id, "");
    }
    for (const Player& player : store.everyone())
        add(std::to_string(player.id), player.name.empty() ? "Guest" : player.name, player.totalWon,
            player.facebookId, player.avatar);

    Json rows = Json::array();
    // Moving a row out is fine here, as the order hangs on the key, which stays as it was.
    for (auto& [won, row] : ranked)
        rows.push_back(std::move(row));
    return rows;
}

// Counts the bytes that begin a UTF-8 character by skipping continuation bytes, whose top bits are
// 10. "Zoë" has four bytes and counts as 3.
std::ptrdiff_t characterCount(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

} // namespace

Json getUser(Call& call) {
    const Player& player = call.player;
    const Level level = call.catalogue().level(player.level);
    return {
        {"user_info", userInfo(call)},
        {"level_range", {{"min_range", level.start}, {"max_range", level.end}, {"level_rwd", level.reward}}},
        {"stats",
         {{"crt_tstamp", player.created},
          {"total_won", std::floor(player.totalWon)},
          {"total_spins", player.totalSpins}}},
        {"usr_pref", player.preferences},
        {"server_time", call.backend.now()},
        {"coins_chips", call.economy().coinsPerChip},
        {"virality_info", storyHashes(call.backend, std::to_string(player.id))},
        {"usr_sale", sales(call)},
        {"glb_leadrbrd", leaderboard(call.backend.store)}};
}

Json updateNameAndImage(Call& call) {
    call.player.name = call.params["name"].text();
    const auto length = characterCount(call.player.name);
    require(length >= 2 && length <= 16, "a name has 2 to 16 characters");
    // Goes through a number and back to text, so the avatar is kept in plain digits.
    call.player.avatar = std::to_string(call.params["image_id"].integer(1, 5));
    return {};
}

Json updatePreference(Call& call) {
    // Looks the name up instead of indexing with it, so a call can change a preference that exists
    // but can't add one.
    const auto preference = call.player.preferences.find(call.params["data"].text());
    require(preference != call.player.preferences.end(), "there is no such preference");
    preference->second = call.params["value"].integer(0, 1);
    return {};
}

} // namespace localserver
