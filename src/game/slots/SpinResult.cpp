/*
 * Turns the server's answer to a spin into plain values: first the amounts, then the stops and the
 * window reel by reel, then the lines that won. The jackpot and the credits are looked up under
 * keys that end in the room number, so an answer has to be read with the room that was asked.
 */
#include "game/slots/SpinResult.h"

#include <algorithm>

namespace game {

namespace {

// Stops a negative amount at 0, so that crediting it can't take chips away.
double readAward(const Field& amount) {
    return std::max(amount.amountOr(0), 0.0);
}

} // namespace

SpinResult SpinResult::read(const Field& answer, const std::string& roomNo, int lines) {
    SpinResult result{.payout = readAward(answer["payout"]),
                      .jackpotPay = readAward(answer["progressives"]["JACKPOT_" + roomNo]),
                      .totalScatterPay = readAward(answer["credits"]["ROOM_" + roomNo]),
                      .totalMinigameCredit = readAward(answer["credits"]["GAME_" + roomNo])};
    for (int reel = 0; reel < reelCount; ++reel) {
        result.stops[reel] = answer["stops"][reel].integer(0);
        for (int row = 0; row < rowCount; ++row)
            result.windowRow[row][reel] = answer["window"][row][reel].text();
    }
    for (int line = 1; line <= lines; ++line) {
        const Field entry = answer["outcomes"][line - 1];
        if (entry["outcome"].text() == "win")
            result.wins.push_back(
                {line, readAward(entry["payout"]), entry["win"]["count"].integer(0, reelCount)});
    }
    return result;
}

} // namespace game
