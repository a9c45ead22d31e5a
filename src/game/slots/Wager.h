#pragma once

#include "game/core/App.h"
#include "game/core/Balance.h"
#include "game/slots/Bet.h"
#include "game/slots/SpinResult.h"

namespace game {

/// Takes a paid spin's total bet from the balance, and feeds the jackpot and the XP with it.
void spinUpdate(App& app, double totalBet, NumberFormat balanceFormat);

enum class SpinCost { Paid, Free };

/// Asks the server for a spin. `onResult` takes on the duty to credit what it won; once `owner` has ended,
/// that is done here instead. Without a result the way leads to "logout".
void placeALmcBet(App& app, const Scope& owner, SpinCost cost, const Bet& bet,
                  std::function<void(const SpinResult&)> onResult);

} // namespace game
