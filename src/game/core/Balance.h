#pragma once

#include <string>

namespace game {

class App;

/// One of `decimal`, `wholeText` and `centsText`.
using NumberFormat = std::string (*)(double);

/// Writes the balance into the HUD's text and the lobby's.
void showBalance(App& app, NumberFormat format);

/// Credits the chips and shows the new balance.
void creditChips(App& app, double amount, NumberFormat format);

/// Writes `COINS_BLC` into the gifts popup's coin bar.
void showCoins(App& app);

} // namespace game
