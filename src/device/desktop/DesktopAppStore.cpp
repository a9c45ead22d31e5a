#include "device/desktop/DesktopAppStore.h"

#include "device/desktop/Products.h"
#include "engine/Clock.h"
#include "net/Crypto.h"
#include "net/Field.h"

#include <nlohmann/json.hpp>

namespace device {

namespace {

void signTransaction(Receipt& receipt, const std::string& key) {
    const std::string payload =
        net::Json{{"transaction_id", receipt.transactionId}, {"product_id", receipt.productId}}.dump();
    receipt.data = payload + "." + net::sign(key, payload);
}

} // namespace

DesktopAppStore::DesktopAppStore(engine::Clock& clock, DialogQueue& dialogs, const Phone& phone)
    : clock_(clock),
      till_(clock, dialogs, {.accent = 0x1479F0, .banner = "App Store"}, phone.dataDir, "app-store",
            signTransaction),
      supported_(!phone.android) {}

void DesktopAppStore::loadProduct(const engine::Scope& scope, const std::string& productId,
                                  std::function<void(bool)> done) {
    clock_.after(scope, 0, [productId, done = std::move(done)] { done(findProduct(productId).has_value()); });
}

void DesktopAppStore::purchase(const engine::Scope& scope, const std::string& productId,
                               std::function<void(const PurchaseOutcome&)> done) {
    till_.sell(scope, productId, std::move(done));
}

} // namespace device
