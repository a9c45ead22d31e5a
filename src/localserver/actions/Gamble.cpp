// The game says neither what it stakes nor, after a loss, that it has left. So the stake never leaves the
// balance here, and each round is booked as it is played: wherever the game stops, the two agree. A win
// opens one gamble: the set takes it, and only the next winning spin brings another.

#include "localserver/actions/Actions.h"

namespace localserver {
namespace {

/// Gives the new total: twice the stake, or nothing.
double playRound(Call& call, double stake) {
    const auto fixed = takeNext(call.backend.fixed.gambleWins);
    const bool won = fixed ? *fixed : call.backend.dice.below(2) == 1;
    Gamble& gamble = call.player.gamble;
    gamble.stake = won ? 2 * stake : 0;
    gamble.lostStake = won ? 0 : stake;
    call.player.chips += gamble.stake;
    return gamble.stake;
}

} // namespace

Json setGamble(Call& call) {
    const double payout = call.player.gamble.lastPayout;
    require(payout > 0 && payout <= call.player.chips, "there is no win to gamble");
    call.player.gamble = {.stake = payout};
    return {};
}

Json playGamble(Call& call) {
    const double stake = call.player.gamble.stake;
    require(stake > 0, "nothing is at stake");
    call.player.chips -= stake;
    return {{"chips", playRound(call, stake)}};
}

Json retryGamble(Call& call) {
    require(call.player.gamble.lostStake > 0, "there is no lost round to retry");
    const double total = playRound(call, call.player.gamble.lostStake);
    // The paid round is the last; what it won is in the balance already.
    call.player.gamble = {};
    return {{"chips", total}, {"gamble", 1}};
}

Json claimGamble(Call& call) {
    call.player.gamble = {};
    return {};
}

} // namespace localserver
