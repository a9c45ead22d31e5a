/*
 * Describes a room's machine to the game and stores the friends shown on the buddies' reels.
 * getMachineConfig puts together parts built from the room's catalogue data, with the player's own
 * jackpot and buddies in "user_info". updateBuddies takes a full new set of friends and replaces
 * the old one only when every check has passed.
 */
#include "localserver/actions/Actions.h"

#include <algorithm>

namespace localserver {
namespace {

Json configuration(const Room& room) {
    Json reels, paylines;
    for (const auto& strip : room.strips) {
        Json& names = reels.emplace_back();
        for (const std::size_t symbol : strip)
            names.push_back(room.symbols[symbol].name);
    }
    // Lines are keyed by number from 1: paylines[0] goes out as "1".
    for (std::size_t line = 0; line < room.paylines.size(); ++line)
        paylines[std::to_string(line + 1)] = room.paylines[line];
    return {{"reels", std::move(reels)}, {"paylines", std::move(paylines)}};
}

// Bonus and scatter symbols pay in credits, not chips: a scatter with a pay of 10 in room 3 gives
// a payout of 0 and the credits {"ROOM_3": 10}. For other symbols the pay is the payout, and the
// jackpot is marked only where a jackpot symbol fills all the reels.
Json payEntry(const Room& room, const Symbol& symbol, std::size_t count) {
    const int pay = symbol.pays[count];
    if (symbol.role != Role::Bonus && symbol.role != Role::Scatter) {
        const bool jackpot = symbol.role == Role::Jackpot && count == reelCount;
        return {{"payout", pay}, {"game_type", nullptr}, {"pay_jackpot", jackpot ? 1 : 0}};
    }
    const std::string type = symbol.role == Role::Bonus ? "GAME" : "ROOM";
    return {{"payout", 0},
            {"game_type", type},
            {"pay_jackpot", 0},
            {"credits", {{type + "_" + std::to_string(room.id), pay}}}};
}

Json payouts(const Room& room) {
    Json table;
    for (const Symbol& symbol : room.symbols) {
        Json& entries = table[symbol.name] = Json::object();
        // pays is indexed by the count itself, so it must reach up to index reelCount.
        for (std::size_t count = 1; count <= reelCount; ++count)
            if (symbol.pays[count] > 0)
                entries[std::to_string(count)] = payEntry(room, symbol, count);
    }
    return table;
}

Json symbolInfo(const Room& room) {
    Json records;
    for (const Symbol& symbol : room.symbols)
        records.push_back({{"reel_elem_name", symbol.name},
                           {"elem_order_id", records.size() + 1},
                           {"is_wild", symbol.role == Role::Wild},
                           {"is_jackpot", symbol.role == Role::Jackpot}});
    return records;
}

Json userInfo(const Call& call, const Room& room) {
    // Looking up the jackpot can add the room's entry to the player, although the Call is const.
    Json info{{"jackpot", call.jackpot(room)}};
    if (room.name == buddiesRoom) {
        Json& records = info["frn_inf"]["frnds_info"] = Json::array();
        for (const Buddy& buddy : call.player.buddies)
            records.push_back({{"sym", buddy.symbol}, {"friend_id", buddy.friendId}});
    }
    return info;
}

} // namespace

Json getMachineConfig(Call& call) {
    const Room& room = call.room();
    return {{"configuration", configuration(room)},
            {"payouts", payouts(room)},
            {"symbolInfo", symbolInfo(room)},
            {"roomInfo", {{"jackpot_per", room.jackpotShare}}},
            {"user_info", userInfo(call, room)}};
}

Json updateBuddies(Call& call) {
    constexpr std::size_t longestId = 256;
    const Room& room = call.room();
    require(room.name == buddiesRoom, "this room shows no friends");

    std::vector<Buddy> buddies;
    for (const auto& record : net::Field::parse(call.params["frnds_info"].text()).elements()) {
        Buddy buddy{record["sym"].text(), record["friend_id"].text()};
        require(!buddy.friendId.empty() && buddy.friendId.size() <= longestId, "that is no friend's id");
        buddies.push_back(std::move(buddy));
    }
    // Compares names in any order, each as often as the room has it: for symbols A and B, "B, A"
    // passes, while "A, A" or "A" alone is refused.
    require(std::ranges::is_permutation(buddies, room.symbols, {}, &Buddy::symbol, &Symbol::name),
            "every symbol needs one friend");
    call.player.buddies = std::move(buddies);
    return {};
}

} // namespace localserver
