/*
 * Turns the server's answer about a machine into a `MachineConfig`. `read` walks the answer
 * section by section and leaves each strip, line and pay table to a small reader. Reels and
 * paylines are demanded in full, while amounts and flags fall back to defaults. The scatter symbol
 * is not read but derived from the pay tables, so it is set after them.
 */
#include "game/core/MachineConfig.h"

#include <optional>

namespace game {

namespace {

std::vector<std::string> readStrip(const Field& reel) {
    std::vector<std::string> strip;
    for (const Field& symbol : reel.elements())
        strip.push_back(symbol.text());
    // Refused here, so that code which picks a symbol from a strip need not handle an empty one.
    if (strip.empty())
        reel.refuse("is empty");
    return strip;
}

Payline readLine(const Field& rows) {
    Payline line;
    // Takes one row per reel, each from 0 to 2: the values 0, 1, 2, 1, 0 draw a V across the
    // window.
    for (int reel = 0; reel < reelCount; ++reel)
        line[reel] = rows[reel].integer(0, rowCount - 1);
    return line;
}

/// Nothing for a kind of game that this build does not know.
std::optional<PayEntry::Kind> readKind(const Field& entry) {
    const std::string type = entry["game_type"].textOr("");
    // An entry that names no type is an ordinary line win.
    if (type.empty())
        return PayEntry::Kind::Line;
    if (type == "GAME")
        return PayEntry::Kind::BonusGame;
    if (type == "ROOM")
        return PayEntry::Kind::FreeSpins;
    return {};
}

PayEntry readEntry(int count, PayEntry::Kind kind, const Field& entry) {
    PayEntry pay{.count = count,
                 .payout = entry["payout"].amountOr(0),
                 .kind = kind,
                 .paysJackpot = entry["pay_jackpot"].isTrue()};
    for (const Field& credit : entry["credits"].values())
        pay.credits.push_back(credit.amountOr(0));
    return pay;
}

SymbolPays readPays(const std::string& symbol, const Field& counts) {
    SymbolPays pays{symbol};
    // Entries come out in rising order of count. One without a type reads as a line win, so the
    // object check is what leaves out a count that has no entry.
    for (int count = 1; count <= reelCount; ++count)
        if (const auto kind = readKind(counts[count]); kind && counts[count].isObject())
            pays.entries.push_back(readEntry(count, *kind, counts[count]));
    return pays;
}

} // namespace

MachineConfig MachineConfig::read(const Field& answer, int lines) {
    MachineConfig config{.jackpot = answer["user_info"]["jackpot"].amountOr(0),
                         .jackpotShare = answer["roomInfo"]["jackpot_per"].numberOr(0)};
    for (int reel = 0; reel < reelCount; ++reel)
        config.reels[reel] = readStrip(answer["configuration"]["reels"][reel]);
    // Lines are keyed by their number as text, from "1". Line n therefore lands at index n - 1:
    // with 20 lines, "20" fills `plin[19]`.
    for (int number = 1; number <= lines; ++number)
        config.plin.push_back(readLine(answer["configuration"]["paylines"][std::to_string(number)]));

    if (answer["payouts"].present())
        for (const auto& [symbol, counts] : answer["payouts"].members())
            config.payouts.push_back(readPays(symbol, counts));
    // If several symbols award free spins, the last one in the answer's order is kept.
    for (const SymbolPays& pays : config.payouts)
        for (const PayEntry& entry : pays.entries)
            if (entry.kind == PayEntry::Kind::FreeSpins)
                config.scatterSymbol = pays.symbol;
    for (const Field& info : answer["symbolInfo"].values())
        config.symbolInfo.push_back({info["reel_elem_name"].text(), info["elem_order_id"].integerOr(0),
                                     info["is_wild"].isTrue(), info["is_jackpot"].isTrue()});
    for (const Field& record : answer["user_info"]["frn_inf"]["frnds_info"].values())
        config.friends.push_back({record["sym"].textOr(""), record["friend_id"].textOr("")});
    return config;
}

} // namespace game
