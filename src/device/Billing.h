#pragma once

#include "device/Purchase.h"
#include "engine/Scope.h"

#include <vector>

namespace device {

/// Google Play billing. Callbacks run on later frames, unless their scope has ended.
class Billing {
public:
    /// The error of buying a product whose last purchase has not been consumed.
    static constexpr int alreadyOwned = 7;

    virtual ~Billing() = default;

    /// The service runs until the scope ends. The other calls are for after `ready`.
    virtual void start(const engine::Scope& scope, const std::string& publicKey, engine::Callback ready) = 0;
    virtual void purchase(const engine::Scope& scope, const std::string& productId,
                          std::function<void(const PurchaseOutcome&)> done) = 0;
    /// Paid for and not yet consumed.
    virtual std::vector<Receipt> owned() const = 0;
    virtual void consume(const Receipt& receipt) = 0;
};

} // namespace device
