/*
 * Finds the action that a request names in a fixed table and runs it on the call's player. It also
 * holds the checks that actions share: require turns a failed condition into net::BadData, and
 * Call::room uses it to refuse unknown or locked rooms.
 */
#include "localserver/actions/Actions.h"

#include <algorithm>

namespace localserver {
namespace {

struct Action {
    std::string_view name;
    Json (*run)(Call&);
};

// Names must match the request's text exactly. retryGamble has no entry, because a purchase runs
// it and not a request by name.
constexpr Action actions[] = {
    {"User.get", getUser},
    {"User.updNameAndImg", updateNameAndImage},
    {"UserPref.update", updatePreference},
    {"Progress.rwdBonus", collectLoginBonus},
    {"Level.levelUp", levelUp},
    {"Machine.getConfig", getMachineConfig},
    {"UserSlotFrnds.update", updateBuddies},
    {"UserGame.spin", paidSpin},
    {"UserGame.freeSpin", freeSpin},
    {"UserMiniGame.play", playBonusGame},
    {"UserGamble.set", setGamble},
    {"UserGamble.play", playGamble},
    {"UserGamble.claim", claimGamble},
    {"Gstore.get", validateGooglePlay},
    {"Istore.get", validateAppStore},
    {"Request.getAllReq", listGifts},
    {"Request.acceptReq", answerGift},
    {"Progress.covtConsToChps", convertCoins},
    {"Progress.covtConsStats", setCoinConversion},
    {"Friends.getInfo", getFriendLevels},
    {"Friends.getDetailInfo", getFriendDetails},
    {"Feeds.collect", collectFeedReward},
};

} // namespace

const Room& Call::room() const {
    const auto& rooms = catalogue().rooms;
    const auto found = std::ranges::find(rooms, params["room_id"].integer(), &Room::id);
    require(found != rooms.end(), "there is no such room");
    require(found->level <= player.level, "this room is still locked");
    return *found;
}

// try_emplace writes jackpotStart only when the player has no entry for the room yet. The
// reference points into the player, so writing to it changes their pot.
double& Call::jackpot(const Room& room) const {
    return player.jackpots.try_emplace(room.name, room.jackpotStart).first->second;
}

void require(bool condition, const char* reason) {
    if (!condition)
        throw net::BadData(reason);
}

Json perform(const std::string& action, Call& call) {
    const auto* found = std::ranges::find(actions, action, &Action::name);
    require(found != std::end(actions), "there is no such action");
    // An action that returns {} gives null, which the next line turns into an object with just
    // "res_action".
    Json answer = found->run(call);
    answer["res_action"] = action;
    return answer;
}

} // namespace localserver
