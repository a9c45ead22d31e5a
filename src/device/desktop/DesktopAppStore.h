#pragma once

#include "device/AppStore.h"
#include "device/desktop/DesktopSystem.h"
#include "device/desktop/Till.h"

namespace device {

/// Stands in for the App Store, which an Android phone does not have.
class DesktopAppStore : public AppStore {
public:
    DesktopAppStore(engine::Clock& clock, DialogQueue& dialogs, const Phone& phone);

    bool supported() const override { return supported_; }
    void loadProduct(const engine::Scope& scope, const std::string& productId,
                     std::function<void(bool)> done) override;
    void purchase(const engine::Scope& scope, const std::string& productId,
                  std::function<void(const PurchaseOutcome&)> done) override;
    std::vector<Receipt> unfinished() const override { return till_.receipts(); }
    void finish(const Receipt& receipt) override { till_.discard(receipt); }

private:
    engine::Clock& clock_;
    Till till_;
    bool supported_;
};

} // namespace device
