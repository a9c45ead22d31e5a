/*
 * Lists the player's gifts, answers them and turns coins into chips. An accepted gift passes
 * admitGift, which keeps a daily tally of coins on the player; what it lets in is credited as
 * coins, or as chips while convertsCoins is set.
 */
#include "localserver/actions/Actions.h"

#include <algorithm>

namespace localserver {
namespace {

/// Gives the coins that today's limit lets in: all of a gift's, or none.
double admitGift(Player& player, const Economy& economy, std::int64_t today) {
    // The first gift accepted on a new day starts the tally at nothing; no timer resets it.
    if (player.giftDay != today) {
        player.giftDay = today;
        player.coinsThatDay = 0;
    }
    // With gifts of 50 and a limit of 120, two bring the tally to 100, and a third, which would
    // make 150, is turned away whole.
    if (player.coinsThatDay + economy.giftCoins > economy.dailyCoinLimit)
        return 0;
    player.coinsThatDay += economy.giftCoins;
    return economy.giftCoins;
}

} // namespace

Json listGifts(Call& call) {
    Json gifts = Json::array();
    for (const Gift& gift : call.player.gifts) {
        const Person sender = playingFriend(gift.senderNumber);
        const Json request{{"from", {{"name", sender.name()}, {"id", sender.id}}}};
        gifts.push_back({{"id", gift.id}, {"json", request.dump()}});
    }
    return {{"result", std::move(gifts)}};
}

Json answerGift(Call& call) {
    Player& player = call.player;
    const std::string action = call.params["action"].text();
    require(action == "accept" || action == "ignore", "a gift is accepted or ignored");
    // An id that is no longer there, such as that of a gift answered twice, brings 0 coins and no
    // error.
    const auto gift = std::ranges::find(player.gifts, call.params["req_id"].integer(), &Gift::id);
    if (gift == player.gifts.end())
        return {{"coins", 0}};

    const double coins = action == "accept" ? admitGift(player, call.economy(), call.backend.today()) : 0;
    // A gift beyond the limit waits for another day.
    if (coins > 0 || action == "ignore")
        player.gifts.erase(gift);
    if (player.convertsCoins)
        player.chips += coins / call.economy().coinsPerChip;
    else
        player.coins += coins;
    return {{"coins", coins}};
}

Json convertCoins(Call& call) {
    const double coins = call.params["coins"].number();
    require(coins >= 0 && coins <= call.player.coins, "there are not so many coins");
    // Not rounded: at 10 coins a chip, 25 coins give 2.5 chips.
    const double chips = coins / call.economy().coinsPerChip;
    call.player.coins -= coins;
    call.player.chips += chips;
    return {{"chips", chips}};
}

Json setCoinConversion(Call& call) {
    call.player.convertsCoins = call.params["status"].integer(0, 1) == 1;
    return {};
}

} // namespace localserver
