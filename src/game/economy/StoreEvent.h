#pragma once

#include <string>

namespace game {

/// What a purchase adapter tells its owner of an attempt.
struct StoreEvent {
    enum class Type {
        /// Paid for; the receipt is on its way to the server.
        PURCHASE_COMPLETED,
        /// From the App Store only.
        PURCHASE_ERROR,
        GAMBLE_VALIDATED,
        /// Ends every attempt that neither of the two above ends: cancelled, failed, or validated as a pack.
        PURCHASE_OVER,
    };

    Type type = Type::PURCHASE_OVER;
    std::string prod_id, title, message;
    double chips = 0;
};

} // namespace game
