#include "game/core/Balance.h"

#include "game/core/App.h"
#include "game/core/BetHud.h"
#include "game/core/LobbyState.h"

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

} // namespace game
