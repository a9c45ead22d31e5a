/*
 * Covers the two halves of a bet: charging it on the player's side and asking the server for the
 * outcome. The request itself charges nothing, even for a paid spin, so that is left to
 * `spinUpdate`.
 */
#include "game/slots/Wager.h"

#include "game/core/BetHud.h"
#include "game/core/GlobalVars.h"
#include "game/core/Lmc.h"
#include "game/core/MachineState.h"
#include "game/core/Numbers.h"
#include "game/slots/Experience.h"

#include <cmath>

namespace game {

namespace {

// Gives each line played as an inner array, so 2 lines make an array of 2 arrays. `lines` must not
// exceed the paylines in the config.
net::amf::Array betLines(const MachineConfig& config, int lines) {
    net::amf::Array patterns;
    for (int line = 0; line < lines; ++line) {
        const Payline& rows = config.plin[line];
        patterns.elements.emplace_back(
            net::amf::Array{.elements = std::vector<net::amf::Value>(rows.begin(), rows.end())});
    }
    return patterns;
}

} // namespace

void spinUpdate(App& app, double totalBet, NumberFormat balanceFormat) {
    creditChips(app, -totalBet, balanceFormat);
    app.hud.jackpot += totalBet * app.machine.machineConfig.jackpotShare;
    app.hud.jackpotVal.set(wholeText(app.hud.jackpot));
    // The fraction is dropped at every spin: 100 XP and a bet of 2.5 make 102.
    app.hud.xp = std::trunc(app.hud.xp + totalBet);
    showExperience(app);
}

void placeALmcBet(App& app, const Scope& owner, SpinCost cost, const Bet& bet,
                  std::function<void(const SpinResult&)> onResult) {
    // Room and line count are fixed when asking, so the answer is read against the bet that was
    // sent.
    const std::string room = app.globals.ROOM_NO;
    const auto answered = [&app, room, lines = bet.lines(), life = owner.lifetime(),
                           onResult = std::move(onResult)](const Field& answer) {
        const SpinResult result = SpinResult::read(answer, room, lines);
        // The payout doesn't include the jackpot, so both are added up for an owner that has
        // ended.
        if (life.alive())
            onResult(result);
        else
            creditChips(app, result.payout + result.jackpotPay, wholeText);
    };
    Lmc(app, app.login)
        .on(LmcUserEvent::LMC_BET_CREATED, answered)
        .orLogout()
        .makeCall(cost == SpinCost::Paid ? "UserGame.spin" : "UserGame.freeSpin",
                  {{"bet_lines", betLines(app.machine.machineConfig, bet.lines())},
                   {"room_id", room},
                   {"bet_per_line", bet.perLine()}});
}

} // namespace game
