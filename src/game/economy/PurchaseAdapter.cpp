/*
 * Sends paid receipts for validation and turns the result into store events for the listener.
 */
#include "game/economy/PurchaseAdapter.h"

#include "game/core/GlobalVars.h"
#include "game/economy/Validation.h"

#include <algorithm>

namespace game {

using enum StoreEvent::Type;

// Without an owner the listener is one that does nothing, so `tell_` can be called without a
// check.
PurchaseAdapter::PurchaseAdapter(App& app) : app_(app), tell_([](const StoreEvent&) {}) {}

PurchaseAdapter::PurchaseAdapter(App& app, const Scope& owner, Listener listener)
    : app_(app), tell_(owner.guard(std::move(listener))) {}

void PurchaseAdapter::redeem(const device::Receipt& receipt) const {
    validate(app_, receipt, [&app = app_, tell = tell_](std::optional<Grant> grant) {
        // Chips are told only for a gamble; any other grant ends in PURCHASE_OVER, just as no
        // grant does.
        if (grant && (grant->gamble || app.globals.GAMBLE_ON))
            tell({.type = GAMBLE_VALIDATED, .chips = grant->chips});
        else
            tell({PURCHASE_OVER});
    });
    // Told once validation has been asked for, not when it has succeeded; the callback above tells
    // how it ended.
    tell_({.type = PURCHASE_COMPLETED,
           .prod_id = receipt.productId,
           .title = "Transaction Successful!",
           .message = "Your Purchased Product ID: " + receipt.productId +
                      " & Transaction ID: " + receipt.transactionId});
}

bool PurchaseAdapter::redeemLeftOverRetry(const std::string& productId,
                                          const std::vector<device::Receipt>& receipts) const {
    const auto paid = std::ranges::find(receipts, productId, &device::Receipt::productId);
    if (productId != gambleRetryProduct || paid == receipts.end())
        return false;
    redeem(*paid);
    return true;
}

} // namespace game
