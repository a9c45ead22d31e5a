#include "device/desktop/DesktopBilling.h"

#include "engine/Clock.h"
#include "net/Crypto.h"
#include "net/Field.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>

namespace device {

namespace {

void signPurchase(Receipt& receipt, const std::string& key) {
    receipt.data = net::Json{{"orderId", receipt.transactionId},
                             {"packageName", "com.larkmoor.vedovo"},
                             {"productId", receipt.productId},
                             {"purchaseTime", std::time(nullptr) * 1000},
                             {"purchaseState", 0},
                             {"purchaseToken", net::randomToken()}}
                       .dump();
    receipt.signature = net::sign(key, receipt.data);
}

} // namespace

DesktopBilling::DesktopBilling(engine::Clock& clock, DialogQueue& dialogs, const std::string& dataDir)
    : clock_(clock),
      till_(clock, dialogs, {.accent = 0x0B8A5C, .banner = "Google Play"}, dataDir, "google-play",
            signPurchase) {}

void DesktopBilling::start(const engine::Scope& scope, const std::string& /*publicKey*/,
                           engine::Callback ready) {
    clock_.after(scope, 0, std::move(ready));
}

void DesktopBilling::purchase(const engine::Scope& scope, const std::string& productId,
                              std::function<void(const PurchaseOutcome&)> done) {
    if (std::ranges::count(owned(), productId, &Receipt::productId) > 0)
        till_.refuse(scope, alreadyOwned, "You already own this item.", std::move(done));
    else
        till_.sell(scope, productId, std::move(done));
}

} // namespace device
