/*
 * Loads a product, buys it, and then sends the receipt for validation or tells the listener that
 * nothing came of it.
 */
#include "game/economy/InappiOS.h"

#include "device/Alerts.h"
#include "device/AppStore.h"
#include "game/economy/Validation.h"

namespace game {

using enum StoreEvent::Type;

bool InappiOS::storekitIsSupported() const {
    return app_.device.appStore.supported();
}

void InappiOS::start() const {
    validateLeftOvers(app_, app_.device.appStore.unfinished());
}

void InappiOS::makePurchase(const std::string& productId) const {
    device::AppStore& store = app_.device.appStore;
    // Comes before any new purchase, so a retry already paid for is redeemed and not charged
    // again.
    if (redeemLeftOverRetry(productId, store.unfinished()))
        return;
    // Captures a copy of the adapter, because the caller's may be a local that is gone before the
    // store answers.
    store.loadProduct(app_.login, productId, [*this, &store, productId](bool loaded) {
        if (!loaded)
            return tell_({PURCHASE_OVER});
        store.purchase(app_.login, productId,
                       [*this](const device::PurchaseOutcome& outcome) { handleOutcome(outcome); });
    });
}

void InappiOS::handleOutcome(const device::PurchaseOutcome& outcome) const {
    using enum device::PurchaseOutcome::Kind;
    switch (outcome.kind) {
    case Paid:
        return redeem(outcome.receipt);
    case Cancelled:
        return tell_({PURCHASE_OVER});
    case Failed:
        // Shown under the login's scope, so the player learns of it even when the listener's owner
        // has closed.
        app_.device.alerts.show(app_.login, {"Purchase Failed", "Error Purchasing: " + outcome.errorText});
        return tell_({.type = PURCHASE_ERROR, .title = "Transaction Failed", .message = outcome.errorText});
    }
}

} // namespace game
