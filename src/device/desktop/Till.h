#pragma once

#include "device/Purchase.h"
#include "device/desktop/DialogQueue.h"

namespace engine {
class Clock;
}

namespace device {

/// What the two stand-in stores have in common: the dialog that sells for no money, the signing key, and a
/// folder with one file for each receipt that the game is not done with.
class Till {
public:
    /// Fills in a new receipt's data and signature.
    using Sign = void (*)(Receipt& receipt, const std::string& key);

    /// The key is the local server's, which checks the receipts. Nothing is made before the first sale.
    Till(engine::Clock& clock, DialogQueue& dialogs, DialogTheme theme, const std::string& dataDir,
         const std::string& name, Sign sign);

    /// A sale counts from when its receipt is on disk; one that can't be written has failed.
    void sell(const engine::Scope& scope, const std::string& productId,
              std::function<void(const PurchaseOutcome&)> done);
    std::vector<Receipt> receipts() const;
    void discard(const Receipt& receipt);

    /// Tells of a failure on the next frame.
    void refuse(const engine::Scope& scope, int errorId, std::string text,
                std::function<void(const PurchaseOutcome&)> done);

private:
    PurchaseOutcome charge(const std::string& productId);
    void keep(const Receipt& receipt) const;
    std::string fileOf(const Receipt& receipt) const;

    engine::Clock& clock_;
    DialogQueue& dialogs_;
    DialogTheme theme_;
    std::string keyFile_, folder_;
    Sign sign_;
};

} // namespace device
