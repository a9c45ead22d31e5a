#pragma once

#include <string>

namespace device {

/// The proof of one payment. The store keeps it, also across restarts, until the game is done with it.
struct Receipt {
    std::string productId, transactionId;
    /// For the game server, unchanged. The App Store's signature is inside its data.
    std::string data, signature;
};

struct PurchaseOutcome {
    enum class Kind { Paid, Cancelled, Failed };

    Kind kind = Kind::Cancelled;
    Receipt receipt;
    /// Of a failure; only Google Play numbers its errors.
    int errorId = 0;
    std::string errorText;
};

} // namespace device
