/*
 * Builds a Room from its entry in the listing, its own file and the shared list of paylines.
 * Symbols are read first, because the reels name them and are stored as positions in that list.
 * Values that don't fit are refused at the field that holds them.
 */
#include "localserver/rules/Room.h"

#include <algorithm>
#include <initializer_list>

namespace localserver {
namespace {

/// The enumerator whose place among `names` the field's text has.
template <class Enum>
Enum readChoice(const net::Field& field, std::initializer_list<std::string_view> names) {
    // The place in the list becomes the enumerator's value, so the words must stand in the
    // enumerators' order.
    const auto* found = std::ranges::find(names, field.text());
    if (found == names.end())
        field.refuse("is none of the known words");
    return static_cast<Enum>(found - names.begin());
}

Symbol readSymbol(const net::Field& field) {
    Symbol symbol{.name = field["name"].text(),
                  .role = readChoice<Role>(field["role"], {"line", "jackpot", "bonus", "scatter", "wild"})};
    // The file lists pays from one symbol upwards, while the array is indexed by the count itself:
    // the file's third number lands in pays[3].
    for (std::size_t count = 1; count <= reelCount; ++count)
        symbol.pays[count] = field["pays"][static_cast<int>(count - 1)].integer(0);
    return symbol;
}

// Gives indices into the symbols, so that list must not be reordered afterwards. A wild is refused
// on the first reel.
std::vector<std::size_t> readStrip(const net::Field& names, const std::vector<Symbol>& symbols, bool first) {
    std::vector<std::size_t> strip;
    for (const auto& name : names.elements()) {
        const auto symbol = std::ranges::find(symbols, name.text(), &Symbol::name);
        if (symbol == symbols.end() || (first && symbol->role == Role::Wild))
            name.refuse("is no symbol for this reel");
        strip.push_back(static_cast<std::size_t>(symbol - symbols.begin()));
    }
    // The window shows rowCount symbols of a reel, so a strip needs at least that many.
    if (strip.size() < rowCount)
        names.refuse("is shorter than the window");
    return strip;
}

} // namespace

// Holds one row per reel, counted from 0, and a row outside the window is refused.
Payline readPayline(const net::Field& rows) {
    Payline line{};
    for (std::size_t reel = 0; reel < reelCount; ++reel)
        line[reel] = static_cast<std::size_t>(rows[static_cast<int>(reel)].integer(0, rowCount - 1));
    return line;
}

Room readRoom(const net::Field& listing, const net::Field& file, const net::Field& paylines) {
    Room room{.id = listing["id"].integer(1),
              .name = listing["name_en"].text(),
              .level = listing["req_level"].integer(1),
              .bonusPlays = readChoice<BonusPlays>(file["bonus_plays"], {"once", "split", "thrice"}),
              .jackpotStart = file["jackpot"]["start"].number(),
              .jackpotShare = file["jackpot"]["share"].number()};
    for (const auto& symbol : file["symbols"].elements())
        room.symbols.push_back(readSymbol(symbol));
    for (std::size_t reel = 0; reel < reelCount; ++reel)
        room.strips[reel] = readStrip(file["reels"][static_cast<int>(reel)], room.symbols, reel == 0);
    // The room's file says how many lines it has, and it gets that many from the start of the
    // shared list. The order of that list therefore decides which lines a room with few of them
    // plays.
    for (int line = 0, lines = file["lines"].integer(1); line < lines; ++line)
        room.paylines.push_back(readPayline(paylines[line]));
    return room;
}

} // namespace localserver
