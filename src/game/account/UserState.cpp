/*
 * Turns the server's loosely typed answers into plain values and copies the user state into the
 * globals. `read` only builds a `UserState` and touches nothing shared; `copyInto` publishes it
 * and announces the login last. Pending gifts are read separately, from a later answer.
 */
#include "game/account/UserState.h"

#include <algorithm>

namespace game {

namespace {

// Nothing at all when the object is missing, as opposed to three empty texts when it is there
// without its members.
std::optional<FeedValues> readFeedValues(const Field& info) {
    if (!info.isObject())
        return {};
    return FeedValues{info["dt"].textOr(""), info["level_up"].textOr(""), info["bonus_gm"].textOr("")};
}

std::vector<LeaderboardEntry> readLeaderboard(const Field& list) {
    std::vector<LeaderboardEntry> entries;
    for (const Field& entry : list.values())
        entries.push_back({entry["id"].textOr(""), entry["name"].textOr(""), entry["total_won"].amountOr(0),
                           entry["fb_user_id"].textOr(""), entry["image_url"].textOr("")});
    return entries;
}

/// Off when it is missing; neither on nor off when it is something else.
std::optional<bool> readSwitch(const Field& value) {
    // A missing value reads as 0 and gives false, 1 gives true, and 2 gives no answer.
    const double number = value.numberOr(0);
    if (number == 0 || number == 1)
        return number == 1;
    return {};
}

std::string rankOf(const std::vector<LeaderboardEntry>& leaders, const std::optional<std::string>& id) {
    // Counts down from the end with a rank that starts at 1, so the unsigned index never goes
    // below zero. An id found at index 1 gives "2"; if it were listed twice, the lower place would
    // win. An empty list, an unknown id or no id gives "NA".
    for (std::size_t rank = leaders.size(); rank > 0; --rank)
        if (leaders[rank - 1].id == id)
            return std::to_string(rank);
    return "NA";
}

} // namespace

UserState UserState::read(const Field& answer) {
    const Field user = answer["user_info"], range = answer["level_range"];
    const Field stats = answer["stats"], preferences = answer["usr_pref"];
    // Zero, negative or missing ratios become 1 below, so the rate in the globals is always above
    // zero.
    const double coinsPerChip = answer["coins_chips"].numberOr(0);
    // Defaults differ on purpose of use: missing music and sound settings count as on, a missing
    // notification setting as off, and a missing picture is "1". Total winnings below zero are
    // raised to zero.
    return {
        .id = user["id"].textOr(""),
        .name = user["name"].textOr(""),
        .firstName = user["first_name"].textOr(""),
        .lastName = user["last_name"].textOr(""),
        .image = user["image_url"].textOr("1"),
        .level = user["level"].integer(0, 1'000'000),
        .chips = user["chips"].amount(),
        .xp = user["xp"].amount(),
        .xpStart = range["min_range"].amount(),
        .xpEnd = range["max_range"].amount(),
        .levelReward = range["level_rwd"].amount(),
        .bonusTimeLeft = user["bonus_time_left"].numberOr(0),
        .bonusChips = user["bonus_chips"].amount(),
        .coins = user["coins"].amountOr(0),
        .coinsPerChip = coinsPerChip > 0 ? coinsPerChip : 1,
        .convertsCoins = readSwitch(user["cov_coins"]),
        .created = stats["crt_tstamp"].numberOr(0),
        .serverTime = answer["server_time"].numberOr(0),
        .totalWon = std::max(stats["total_won"].amountOr(0), 0.0),
        .totalSpins = stats["total_spins"].amountOr(0),
        .music = preferences["bg_music"].integerOr(1) == 1,
        .sounds = preferences["game_sound"].integerOr(1) == 1,
        .notification = preferences["send_local_notification"].integerOr(0) == 1,
        .feedValues = readFeedValues(answer["virality_info"]),
        .offers = answer["usr_sale"],
        .leaderboard = readLeaderboard(answer["glb_leadrbrd"]),
    };
}

void UserState::copyInto(GlobalVars& globals) const {
    globals.REDAZUD_PLAYER_FIRSTNAME = firstName;
    globals.REDAZUD_PLAYER_LASTNAME = lastName;
    globals.CURRENT_LEVEL = level;
    globals.LMC_AC_BALANCE = chips;
    globals.CURRENT_LEVEL_XP = xp;
    globals.CURRENT_LEVEL_XPSTART = xpStart;
    globals.CURRENT_LEVEL_XPEND = xpEnd;
    globals.LEVELUP_REWARD = levelReward;
    globals.LMC_BONUSTIME_LEFT = bonusTimeLeft;
    globals.LMC_BONUSCHIPS = bonusChips;
    globals.COINS_BLC = coins;
    globals.COINSTOCHIPS_AUTO_CONVERT = convertsCoins;
    globals.COINSTOCHIPS_RATIO = coinsPerChip;
    globals.PLAYER_CREATED = created;
    globals.PLAYER_SERVERTIME = serverTime;
    globals.TOTAL_WON = totalWon;
    globals.TOTAL_SPINS = totalSpins;
    globals.GAME_MUSIC = music;
    globals.GAME_SFX = sounds;
    globals.LOCAL_NOTIFICATION = notification;
    globals.virality_data = feedValues;
    globals.OFFER_DATA = offers;
    globals.LEADERBOARD_ARRAY = leaderboard;
    // Uses the id that `UserLogin::takeSession` stored, not the one in this state.
    globals.PLAYER_RANK = rankOf(leaderboard, globals.LMG_USER_LOGINID);
    // Stays last, so that code waiting for the flag finds the other values already filled in.
    globals.LMC_LOGGED_IN = true;
}

// Each gift gets the amount the caller passes in; the answer itself does not set it.
std::vector<PendingGift> readPendingGifts(const Field& answer, double coinsPerGift) {
    std::vector<PendingGift> gifts;
    for (const Field& request : answer["result"].values()) {
        // The sender sits in JSON text inside the JSON answer, so it needs a second parse.
        const Field sender = Field::tryParse(request["json"].textOr(""))["from"];
        // The server takes the id back as a 32-bit integer.
        const int id = request["id"].integerOr(-1);
        // A missing or unusable id reads as -1 and drops the request, as does a sender without an
        // id. An id of 0 is kept.
        if (id >= 0 && !sender["id"].textOr("").empty())
            gifts.push_back(
                {static_cast<double>(id), coinsPerGift, sender["name"].textOr(""), sender["id"].text()});
    }
    return gifts;
}

} // namespace game
