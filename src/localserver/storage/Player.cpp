/*
 * Updates a player's totals and gifts, and turns a player into JSON text and back. Both directions
 * use the member lists below, so a member left out of them is lost on saving.
 */
#include "localserver/storage/Player.h"

#include "localserver/rules/People.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace localserver {

// Member names are the stored keys: after a renaming, older records would yield the default for
// that member.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FreeSpins, left, room, lines, lineBet)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BonusCredit, playsLeft, room, wager)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Gamble, lastPayout, stake, lostStake)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Gift, id, senderNumber)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Buddy, symbol, friendId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Player, id, created, facebookId, name, avatar, preferences,
                                                chips, level, xp, totalWon, totalSpins, bonusReadyAt,
                                                packsBought, jackpots, freeSpins, bonus, gamble, buddies,
                                                coins, convertsCoins, gifts, giftsReceived, giftDay,
                                                coinsThatDay)

void Player::win(double amount) {
    chips += amount;
    totalWon += amount;
}

// Ids continue from `giftsReceived`, not from the list's size, so removing gifts doesn't bring an
// id back. From 0, three gifts get ids 1, 2 and 3 and senders 0, 5 and 10, each modulo
// `usualFriendCount`.
void Player::receiveGifts(int count) {
    for (int made = 0; made < count; ++made, ++giftsReceived)
        gifts.push_back({.id = giftsReceived + 1, .senderNumber = giftsReceived * 5 % usualFriendCount});
}

// Balances add up, while level and experience each take the higher value. `other` stays as it was,
// so its chips exist twice until the caller discards it.
void Player::absorb(const Player& other) {
    chips += other.chips;
    coins += other.coins;
    totalWon += other.totalWon;
    totalSpins += other.totalSpins;
    level = std::max(level, other.level);
    xp = std::max(xp, other.xp);
    avatar = other.avatar;
    packsBought.insert(packsBought.end(), other.packsBought.begin(), other.packsBought.end());
}

std::string toRecord(const Player& player) {
    return nlohmann::json(player).dump();
}

Player fromRecord(const std::string& record) {
    return nlohmann::json::parse(record).get<Player>();
}

} // namespace localserver
