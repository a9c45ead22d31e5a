#pragma once

#include "game/economy/PurchaseAdapter.h"

namespace game {

/// Buys through Google Play. Once started, the billing service runs until the login ends: a purchase is
/// consumed when the server has answered, which may be after its screen has gone.
class androidBillingManager : public PurchaseAdapter {
public:
    using PurchaseAdapter::PurchaseAdapter;

    /// Starts the service, and takes up the purchases that an earlier run or login left unconsumed.
    void start(Callback ready) const;
    /// For a service that is ready.
    void makePurchase(const std::string& productId) const;
    /// Starts the service and buys the gamble's retry.
    void billingReady() const;

private:
    void handleOutcome(const std::string& productId, const device::PurchaseOutcome& outcome) const;
};

} // namespace game
