#pragma once

#include "device/Billing.h"
#include "device/desktop/Till.h"

namespace device {

/// Stands in for Google Play. It signs with a key of its own, and so has no use for the public one.
class DesktopBilling : public Billing {
public:
    DesktopBilling(engine::Clock& clock, DialogQueue& dialogs, const std::string& dataDir);

    void start(const engine::Scope& scope, const std::string& publicKey, engine::Callback ready) override;
    void purchase(const engine::Scope& scope, const std::string& productId,
                  std::function<void(const PurchaseOutcome&)> done) override;
    std::vector<Receipt> owned() const override { return till_.receipts(); }
    void consume(const Receipt& receipt) override { till_.discard(receipt); }

private:
    engine::Clock& clock_;
    Till till_;
};

} // namespace device
