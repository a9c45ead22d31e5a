/*
 * Checks a store's signed receipt and books what it bought. Each validator reads its own store's
 * format, has the signature checked by verified and hands order and product to grant, which claims
 * the order once and then adds a pack's chips or retries a lost gamble.
 */
#include "localserver/actions/Actions.h"
#include "net/Crypto.h"

#include <algorithm>

namespace localserver {
namespace {

// The signature covers the payload's exact text, so it is checked on that text before anything is
// parsed.
net::Field verified(const Call& call, std::string_view payload, std::string_view signature) {
    require(net::sameSecret(net::sign(call.backend.storeKey, payload), signature),
            "the store did not sign this receipt");
    return net::Field::parse(payload);
}

/// A refusal also undoes the claim, so the receipt can be brought again.
Json grant(Call& call, const std::string& order, const std::string& product) {
    // An order claimed before is answered with no chips instead of an error.
    if (!call.backend.store.claim(order))
        return {{"chips", 0}, {"gamble", 0}};
    if (product == call.economy().gambleRetryProduct)
        return retryGamble(call);

    // The App Store's ids carry a prefix, which is a setting of the game.
    const auto& packs = call.catalogue().packs;
    const auto pack =
        std::ranges::find_if(packs, [&](const Pack& each) { return product.ends_with(each.storeId); });
    require(pack != packs.end(), "there is no such product");
    call.player.chips += pack->chips;
    if (std::ranges::count(call.player.packsBought, pack->id) == 0)
        call.player.packsBought.push_back(pack->id);
    return {{"chips", pack->chips}, {"gamble", 0}};
}

} // namespace

Json validateGooglePlay(Call& call) {
    const auto purchase = verified(call, call.params["receipt"].text(), call.params["signature"].text());
    require(purchase["purchaseState"].integer() == 0, "this purchase was not completed");
    // The store's name in front keeps equal order numbers from the two stores apart.
    return grant(call, "Google Play " + purchase["orderId"].text(), purchase["productId"].text());
}

Json validateAppStore(Call& call) {
    const std::string receipt = call.params["receipt"].text();
    // The last dot parts payload from signature, since the payload may hold dots itself:
    // {"price":1.5}.abc splits just before "abc".
    const auto dot = receipt.rfind('.');
    require(dot != receipt.npos, "this receipt is not signed");
    const auto purchase = verified(call, receipt.substr(0, dot), receipt.substr(dot + 1));
    return grant(call, "App Store " + purchase["transaction_id"].text(), purchase["product_id"].text());
}

} // namespace localserver
