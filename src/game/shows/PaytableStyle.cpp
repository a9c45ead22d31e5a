/*
 * Supplies the two kinds of pay table style as plain values. The general style takes its colours
 * from a small table keyed by room and leaves the flags at their defaults, while the buddies'
 * style has fixed colours, its own positions and all three flags off. The pay table screen and the
 * strip layout both read the result, so a position changed here moves the text or picture there
 * without further edits.
 */
#include "game/shows/PaytableStyle.h"

#include "game/layout/LobbyScreenVars.h"
#include "game/layout/PaytableVars.h"

namespace game {

namespace {

using Vars = PaytableVars;

// One row of the colour table: the title colour serves the room name and the headings, the content
// colour the rules and pays.
struct RoomColors {
    std::string_view room;
    Color title = 0, content = 0;
};

RoomColors colorsOf(std::string_view room) {
    constexpr RoomColors rooms[]{{"RedorizIriri", 0xFFCC00, 0xFFFFCC},
                                 {"ZozudUdizo", 0xD0D5D8, 0xA7BAC2},
                                 {"DiredozAzuro", 0xFFF200, 0xCCFFCC},
                                 {"VavodIduzOraro", 0xFFFFFF, 0xFFFFFF},
                                 {"DoririRaruz", 0x91DD91, 0x91DD91}};
    // Names must match exactly, including case.
    for (const RoomColors& colors : rooms)
        if (colors.room == room)
            return colors;
    // An unlisted room gets 0 for both colours, so a new room needs a row above to have colours of
    // its own.
    return {};
}

} // namespace

PaytableStyle PaytableStyle::general(std::string_view room) {
    const RoomColors colors = colorsOf(room);
    // Designated initialisers must follow the order in which the struct declares its members. The
    // flags left out here keep their default of true.
    return {.titleColor = colors.title,
            .contentColor = colors.content,
            .closeId = "closePaytable",
            .boundWidth = LobbyScreenVars::roomTabBoundWidth,
            .jackpotImage = {Vars::jackpotImageX, Vars::jackpotImageY},
            .jackpotRule = {Vars::jackpotMsgTxtX, Vars::jackpotMsgTxtY},
            .scatterHeading = {Vars::scatterTxtX, Vars::scatterTxtY},
            .scatterImage = {Vars::multiplyerScatterImageX, Vars::multiplyerScatterImageY},
            .freeSpins = {Vars::multiplyerScatterX, Vars::multiplyerScatterY},
            .scatterRule = {Vars::scatterMsgTxtX, Vars::scatterMsgTxtY},
            .wildHeading = {Vars::wildTxtX, Vars::wildTxtY},
            .wildImage = {Vars::multiplyerWildImageX, Vars::multiplyerWildImageY},
            .wildRule = {Vars::wildMsgTxtX, Vars::wildMsgTxtY}};
}

// Without the bonus texts, the record-based jackpot and the shrinking headings. The jackpot
// picture and rule differ from the general style only in x; their y is shared.
PaytableStyle PaytableStyle::buddies() {
    return {.titleColor = 0xF5E5CC,
            .contentColor = 0xE6CA98,
            .closeId = "closePaytableVaDizUvoze",
            .boundWidth = LobbyScreenVars::roomTabBoundZuVirWidth,
            .explainsBonus = false,
            .jackpotByRecord = false,
            .headingsShrink = false,
            .jackpotImage = {Vars::jackpotImageZuVirX, Vars::jackpotImageY},
            .jackpotRule = {Vars::jackpotMsgTxtZuVirX, Vars::jackpotMsgTxtY},
            .scatterHeading = {Vars::scatterTxtZuVirX, Vars::scatterTxtZuVirY},
            .scatterImage = {Vars::multiplyerScatterImageZuVirX, Vars::multiplyerScatterImageZuVirY},
            .freeSpins = {Vars::multiplyerScatterZuVirX, Vars::multiplyerScatterZuVirY},
            .scatterRule = {Vars::scatterMsgTxtZuVirX, Vars::scatterMsgTxtZuVirY},
            .wildHeading = {Vars::wildTxtZuVirX, Vars::wildTxtZuVirY},
            .wildImage = {Vars::multiplyerWildImageZuVirX, Vars::multiplyerWildImageZuVirY},
            .wildRule = {Vars::wildMsgTxtZuVirX, Vars::wildMsgTxtZuVirY}};
}

} // namespace game
