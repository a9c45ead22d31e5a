#pragma once

#include "device/Purchase.h"
#include "game/core/App.h"
#include "game/economy/StoreEvent.h"

#include <vector>

namespace game {

/// What the two platforms' adapters share. An adapter is a cheap value, and an attempt holds its own copy
/// and belongs to the login: the owner's scope ends the listening, never the purchase.
class PurchaseAdapter {
public:
    using Listener = std::function<void(const StoreEvent&)>;

    explicit PurchaseAdapter(App& app);
    PurchaseAdapter(App& app, const Scope& owner, Listener listener);

protected:
    /// Sends the receipt for validation, and tells the owner of that and of the answer.
    void redeem(const device::Receipt& receipt) const;
    /// Redeems a retry that was paid for earlier, when that is the product wanted and there is one.
    bool redeemLeftOverRetry(const std::string& productId,
                             const std::vector<device::Receipt>& receipts) const;

    App& app_;
    Listener tell_;
};

} // namespace game
