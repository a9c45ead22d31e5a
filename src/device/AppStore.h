#pragma once

#include "device/Purchase.h"
#include "engine/Scope.h"

#include <vector>

namespace device {

/// App Store purchases, whose transactions the game finishes itself. Callbacks run on later frames, unless
/// their scope has ended.
class AppStore {
public:
    virtual ~AppStore() = default;

    virtual bool supported() const = 0;
    /// Tells whether the product's details could be had.
    virtual void loadProduct(const engine::Scope& scope, const std::string& productId,
                             std::function<void(bool)> done) = 0;
    virtual void purchase(const engine::Scope& scope, const std::string& productId,
                          std::function<void(const PurchaseOutcome&)> done) = 0;
    /// Paid for and not yet finished.
    virtual std::vector<Receipt> unfinished() const = 0;
    virtual void finish(const Receipt& receipt) = 0;
};

} // namespace device
