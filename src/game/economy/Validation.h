#pragma once

#include "device/Purchase.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

/// The one way from a receipt to what was paid for, on both platforms. It belongs to the login, so no
/// screen has to stay for it. The store keeps a receipt until the server has answered, and the server grants
/// each only once: wherever the game stops, what was paid for arrives, and not twice.
namespace game {

class App;

/// The gamble's paid retry. It takes no prefix.
inline constexpr std::string_view gambleRetryProduct = "aip_38";

/// The answer of "Gstore.get" and "Istore.get".
struct Grant {
    /// For the retry, the total of the round that it bought.
    double chips = 0;
    bool gamble = false;
};

/// Sends the receipt to the server. On the answer a pack's chips are credited,
/// and the store lets go of the receipt. `done` gets nothing where the receipt stays for another time.
void validate(App& app, const device::Receipt& receipt,
              const std::function<void(std::optional<Grant>)>& done = {});

/// Validates the packs among these receipts that are not with the server already. A retry waits for the
/// next lost round.
void validateLeftOvers(App& app, const std::vector<device::Receipt>& receipts);

} // namespace game
