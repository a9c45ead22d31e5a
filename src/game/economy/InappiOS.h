#pragma once

#include "game/economy/PurchaseAdapter.h"

namespace game {

/// Buys through the App Store.
class InappiOS : public PurchaseAdapter {
public:
    using PurchaseAdapter::PurchaseAdapter;

    bool storekitIsSupported() const;
    /// Takes up the transactions that an earlier run or login left unfinished.
    void start() const;
    /// By the full product id, on a device that supports it.
    void makePurchase(const std::string& productId) const;

private:
    void handleOutcome(const device::PurchaseOutcome& outcome) const;
};

} // namespace game
