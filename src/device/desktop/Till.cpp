/*
 * Sells products through a dialog and keeps each receipt as a file until it is discarded. sell
 * looks the product up and shows the dialog; its Buy button runs charge, which signs a receipt and
 * has keep write it before the sale is reported as paid. receipts reads the folder back, for sales
 * whose receipts were not yet discarded.
 */
#include "device/desktop/Till.h"

#include "device/desktop/Products.h"
#include "engine/Clock.h"
#include "net/Crypto.h"
#include "net/Field.h"
#include "net/PrivateFiles.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace device {

namespace {

namespace fs = std::filesystem;
using Kind = PurchaseOutcome::Kind;

constexpr int itemUnavailable = 4, storeError = 6;

} // namespace

Till::Till(engine::Clock& clock, DialogQueue& dialogs, DialogTheme theme, const std::string& dataDir,
           const std::string& name, Sign sign)
    : clock_(clock),
      dialogs_(dialogs),
      theme_(std::move(theme)),
      keyFile_(dataDir + "/store.key"),
      folder_(dataDir + "/purchases/" + name),
      sign_(sign) {}

void Till::sell(const engine::Scope& scope, const std::string& productId,
                std::function<void(const PurchaseOutcome&)> done) {
    const std::optional<Product> product = findProduct(productId);
    if (!product)
        return refuse(scope, itemUnavailable, "This item is not for sale.", std::move(done));
    dialogs_.show(scope,
                  {.title = fmt::format("{} for ${:.2f}", product->name, product->dollars),
                   .message = "This store is make-believe: no money is charged.",
                   .buttons = {{"Cancel", [done] { done({Kind::Cancelled}); }},
                               {"Buy", [this, productId, done] { done(charge(productId)); }}}},
                  theme_);
}

void Till::refuse(const engine::Scope& scope, int errorId, std::string text,
                  std::function<void(const PurchaseOutcome&)> done) {
    const PurchaseOutcome failure{.kind = Kind::Failed, .errorId = errorId, .errorText = std::move(text)};
    clock_.after(scope, 0, [failure, done = std::move(done)] { done(failure); });
}

PurchaseOutcome Till::charge(const std::string& productId) {
    try {
        Receipt receipt{.productId = productId, .transactionId = net::randomToken(8)};
        // Signing comes before keep, since it fills in the data and signature that go into the
        // file.
        sign_(receipt, net::storedToken(keyFile_));
        keep(receipt);
        return {Kind::Paid, receipt};
    } catch (const std::system_error&) {
        // Errors of the filesystem library derive from std::system_error, so a failed rename ends
        // here like a failed write.
        return {.kind = Kind::Failed, .errorId = storeError, .errorText = "The receipt could not be saved."};
    }
}

void Till::keep(const Receipt& receipt) const {
    // Renamed once whole, so that a kill never leaves half a receipt.
    const std::string draft = fileOf(receipt) + ".new";
    net::makePrivateFolder(folder_);
    // A draft left by an earlier kill goes first. The new one is made private while still empty,
    // and the stream then opens that same file, so the receipt is never written under wider
    // permissions.
    fs::remove(draft);
    net::makePrivateFile(draft);
    std::ofstream file(draft);
    // Comes out as a single line, and receipts() relies on that: it reads just the first one.
    file << net::Json{
        {"productId", receipt.productId}, {"data", receipt.data}, {"signature", receipt.signature}};
    // Forces the buffered text out, so that a full disk shows here and not after the rename.
    if (!file.flush())
        throw std::system_error(std::make_error_code(std::errc::io_error), draft);
    fs::rename(draft, fileOf(receipt));
}

std::vector<Receipt> Till::receipts() const {
    std::vector<Receipt> receipts;
    std::error_code noFolder;
    // With the error code a missing folder gives an empty range instead of an exception, as before
    // the first sale.
    for (const fs::path& path : fs::directory_iterator(folder_, noFolder)) {
        std::ifstream file(path);
        std::string line;
        std::getline(file, line);
        // The extension keeps out ".new" drafts. The transaction id isn't in the JSON but in the
        // file name: "ab12.json" gives "ab12", the reverse of fileOf.
        if (const net::Field kept = net::Field::tryParse(line);
            path.extension() == ".json" && kept.isObject())
            receipts.push_back({kept["productId"].textOr(""), path.stem(), kept["data"].textOr(""),
                                kept["signature"].textOr("")});
    }
    // A folder lists its files in any order, and a seed must replay a run.
    std::ranges::sort(receipts, {}, &Receipt::productId);
    return receipts;
}

void Till::discard(const Receipt& receipt) {
    // One that stays is brought again, and the server grants it only once.
    std::error_code stays;
    fs::remove(fileOf(receipt), stays);
}

std::string Till::fileOf(const Receipt& receipt) const {
    return folder_ + "/" + receipt.transactionId + ".json";
}

} // namespace device
