/*
 * Plays the reels and the bonus game. paidSpin and freeSpin both check the bet against the room
 * and the catalogue, settle how the spin is paid for and hand over to play, which draws a spin,
 * books its winnings on the player and builds the answer. That booking sets what may follow: the
 * last payout for a gamble, the free spins left and the bonus plays, which freeSpin and
 * playBonusGame then use up one by one.
 */
#include "localserver/actions/Actions.h"
#include "localserver/rules/Spin.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace localserver {
namespace {

struct Bet {
    const Room& room;
    std::size_t lines = 0;
    double perLine = 0;

    double total() const { return static_cast<double>(lines) * perLine; }
};

// The bet must use the room's first lines in the room's own order, so their number alone describes
// them afterwards. The Bet refers to a Room in the catalogue and must not outlive it.
Bet readBet(const Call& call) {
    const Room& room = call.room();
    const auto lines = call.params["bet_lines"].elements();
    require(!lines.empty() && lines.size() <= room.paylines.size(), "this room has no such number of lines");
    for (std::size_t line = 0; line < lines.size(); ++line)
        require(readPayline(lines[line]) == room.paylines[line], "these are not the room's lines");

    const auto& steps = call.catalogue().bets;
    const auto step = std::ranges::find(steps, call.params["bet_per_line"].number(), &BetStep::chips);
    require(step != steps.end() && step->level <= call.player.level, "that bet is not on offer");
    return {room, lines.size(), step->chips};
}

Spin drawSpin(Backend& backend, const Bet& bet) {
    const auto kind = takeNext(backend.fixed.spins);
    // Without a queued kind the dice decide; with one, findSpin looks for stops that give it and
    // may find none on these lines.
    if (!kind)
        return randomSpin(bet.room, bet.lines, backend.dice);
    auto spin = findSpin(bet.room, bet.lines, *kind, backend.dice);
    require(spin.has_value(), "no stops give the queued outcome on these lines");
    return std::move(*spin);
}

Json windowOf(const Room& room, const Spin& spin) {
    Json rows;
    for (const auto& row : spin.window) {
        Json& names = rows.emplace_back();
        for (const std::size_t symbol : row)
            names.push_back(room.symbols[symbol].name);
    }
    return rows;
}

Json outcomesOf(const Bet& bet, const Spin& spin) {
    Json outcomes(bet.lines, Json{{"outcome", "lose"}, {"payout", 0}});
    for (const LineWin& win : spin.wins)
        outcomes[win.line] = {
            {"outcome", "win"}, {"payout", win.pay * bet.perLine}, {"win", {{"count", win.count}}}};
    return outcomes;
}

/// Spins the reels and books what they bring.
Json play(Call& call, const Bet& bet) {
    Player& player = call.player;
    const Room& room = bet.room;
    const Spin spin = drawSpin(call.backend, bet);
    const double payout = spin.pay * bet.perLine, credit = spin.bonusCredit * bet.perLine;
    // In whole chips, as the machine shows it.
    const double jackpot = spin.jackpot ? std::round(std::exchange(call.jackpot(room), 0)) : 0;

    // The jackpot reaches the balance but not lastPayout, so setGamble can stake just the payout.
    player.win(payout + jackpot);
    ++player.totalSpins;
    player.gamble = {.lastPayout = payout};
    // New free spins add to what is left: with 4 left and 3 won, 7 remain, tied to this room,
    // number of lines and bet.
    player.freeSpins = {player.freeSpins.left + spin.freeSpins, room.id, static_cast<int>(bet.lines),
                        bet.perLine};
    const Plays plays = credit > 0 ? splitCredit(room.bonusPlays, credit) : Plays();
    // Replaces the earlier credit, so bonus plays not yet used end with the next spin.
    player.bonus = {plays.count, room.id, plays.wager};

    const std::string number = std::to_string(room.id);
    return {{"window", windowOf(room, spin)},
            {"stops", spin.stops},
            {"payout", payout},
            {"progressives", {{"JACKPOT_" + number, jackpot}}},
            {"credits", {{"ROOM_" + number, spin.freeSpins * bet.total()}, {"GAME_" + number, credit}}},
            {"outcomes", outcomesOf(bet, spin)}};
}

} // namespace

Json paidSpin(Call& call) {
    Player& player = call.player;
    const Bet bet = readBet(call);
    require(bet.total() <= player.chips, "there are not enough chips");
    player.chips -= bet.total();
    // XP grows by the stake and stays whole: 100 and a bet of 2.5 make 102.
    player.xp = std::trunc(player.xp + bet.total());
    // The share goes in before the reels turn, so a jackpot won by this very spin includes it.
    call.jackpot(bet.room) += bet.total() * bet.room.jackpotShare;
    // The game pays for a spin only when it has given up any free ones, by leaving their room.
    player.freeSpins = {};
    return play(call, bet);
}

Json freeSpin(Call& call) {
    const Bet bet = readBet(call);
    FreeSpins& won = call.player.freeSpins;
    require(won.left > 0, "no free spin is left");
    require(won.room == bet.room.id && std::cmp_equal(won.lines, bet.lines) && won.lineBet == bet.perLine,
            "the free spins were won with another bet");
    // Taken off before play, which adds new free spins to what is left.
    --won.left;
    return play(call, bet);
}

Json playBonusGame(Call& call) {
    BonusCredit& bonus = call.player.bonus;
    require(bonus.playsLeft > 0 && bonus.room == call.room().id, "no bonus play is left");
    require(call.params["bet_credits"].number() == bonus.wager, "that is not the wager that was won");
    --bonus.playsLeft;

    // A queued colour leaves the dice untouched.
    const auto fixed = takeNext(call.backend.fixed.colours);
    const Colour colour = fixed ? *fixed : drawColour(call.backend.dice);
    const double payout = bonus.wager * colour.multiplier;
    call.player.win(payout);
    return {{"outcome", colour.name}, {"payout", payout}};
}

} // namespace localserver
