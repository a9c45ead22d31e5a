/*
 * Runs purchases through the billing service and passes paid receipts on for redemption. Its
 * callbacks hold copies or the app, not this object, because callers such as the store use a
 * temporary manager.
 */
#include "game/economy/androidBillingManager.h"

#include "device/Alerts.h"
#include "device/Billing.h"
#include "game/core/Settings.h"
#include "game/economy/Validation.h"

namespace game {

void androidBillingManager::start(Callback ready) const {
    app_.device.billing.start(app_.login, app_.settings.billingKey, [&app = app_, ready = std::move(ready)] {
        validateLeftOvers(app, app.device.billing.owned());
        ready();
    });
}

void androidBillingManager::makePurchase(const std::string& productId) const {
    // A true result ends the call before the service is asked, so no second payment is started.
    if (redeemLeftOverRetry(productId, app_.device.billing.owned()))
        return;
    app_.device.billing.purchase(
        app_.login, productId,
        [*this, productId](const device::PurchaseOutcome& outcome) { handleOutcome(productId, outcome); });
}

void androidBillingManager::billingReady() const {
    start([*this] { makePurchase(std::string(gambleRetryProduct)); });
}

void androidBillingManager::handleOutcome(const std::string& productId,
                                          const device::PurchaseOutcome& outcome) const {
    using enum device::PurchaseOutcome::Kind;
    if (outcome.kind == Paid)
        return redeem(outcome.receipt);
    if (outcome.kind == Failed)
        app_.device.alerts.show(
            app_.login, {"something Went wrong", "Message: " + outcome.errorText + " pack id: " + productId});
    // An unconsumed pack blocks buying the same one again. Validating it gets it consumed, and
    // PURCHASE_OVER is told without waiting for that.
    if (outcome.errorId == device::Billing::alreadyOwned)
        validateLeftOvers(app_, app_.device.billing.owned());
    tell_({StoreEvent::Type::PURCHASE_OVER});
}

} // namespace game
