/*
 * Brings the texts for chips and coins in step with the numbers behind them. creditChips() changes
 * the balance first and then shows it, so a refused credit merely writes the old balance again.
 */
#include "game/core/Balance.h"

#include "game/core/App.h"
#include "game/core/BetHud.h"
#include "game/core/GlobalVars.h"
#include "game/core/LobbyState.h"
#include "game/core/MenuBarState.h"
#include "game/core/Numbers.h"

namespace game {

void showBalance(App& app, NumberFormat format) {
    const std::string text = format(app.hud.balance());
    app.hud.balanceVal.set(text);
    app.lobby.chipsBlcTxt.set(text);
}

void creditChips(App& app, double amount, NumberFormat format) {
    app.hud.credit(amount);
    showBalance(app, format);
}

void showCoins(App& app) {
    app.popups.coinBlxTxt.set(decimal(app.globals.COINS_BLC));
}

} // namespace game
