/*
 * Describes a general room to the shared machine: its looks follow from the room's id and the
 * game-setup document, its rules from the room's number. Both are worked out from small tables
 * before the base class is constructed. A room that a table does not list keeps the defaults, with
 * no bars or no bonus game.
 */
#include "game/slots/SlotsRedazud.h"

#include "game/core/GlobalVars.h"
#include "game/core/LobbyState.h"
#include "game/layout/Slots1GamescreenVars.h"

namespace game {

namespace {

using Vars = Slots1GamescreenVars;

// The bar names serve twice, as file names to load and as texture names to draw.
struct RoomBars {
    const char *room, *top, *bottom;
};

constexpr RoomBars roomBars[] = {{"RedorizIriri", "SlotsTopBar", "SlotsBottomBar"},
                                 {"ZozudUdizo", "SlotsTopComicBar", "SlotsBottomComicBar"},
                                 {"DiredozAzuro", "SlotsTopMonsterBar", "SlotsBottomMonsterBar"},
                                 {"VavodIduzOraro", "VezazIzadTopBar", "VezazIzadBottomBar"}};

// `id` is where the start button navigates, and `name` goes into the story posted then.
struct BonusGame {
    const char *roomNo, *id, *name;
};

constexpr BonusGame bonusGames[] = {{"1", "fortuneWheel", "Zuvoz I Vid"},
                                    {"2", "VozizEdirive", "Vur Avez - Azo"},
                                    {"3", "TrumpGame", "Rired Odudadu - Vevudad"},
                                    {"8", "GoldDigger", "Rozozori Ruvavi"},
                                    {"10", "RarevuZira", "Rarevu Zira"}};

/// The game-setup document lists them by position, after the lobby's five.
RoomSounds soundsOf(std::vector<std::string> files) {
    // Makes every index below valid however short the document's list is. With 12 entries, files
    // 12 to 15 become empty names, from `outOfChips` to `levelUp`, and those sounds are not
    // loaded.
    files.resize(16);
    return {.reelSpinMusic = files[5],
            .megaWinVoice = files[6],
            .fiveOfAKind = files[7],
            .bonusGame = files[8],
            .freeSpin = files[9],
            .jackpot = files[10],
            .megaWin = files[11],
            .outOfChips = files[12],
            .reelMatch = files[13],
            .applause = files[14],
            .levelUp = files[15]};
}

void addBars(RoomSkin& skin, const RoomBars& bars) {
    skin.bars = {bars.bottom, bars.top};
    skin.overReels.push_back({bars.bottom, {Vars::bottombarX, Vars::bottombarY}});
    skin.overReels.push_back({bars.top, {Vars::topbarX, Vars::topbarY}});
}

// The layers are listed bottom first, so their order matters: the backdrop's edges, then the
// room's bars, and the machine's frame last, over them all.
RoomSkin skinOf(const std::string& room, const GameSetup& catalogue) {
    RoomSkin skin{.artFiles = {"Reelframebase.xml"},
                  .sounds = soundsOf(catalogue.soundArray),
                  .behindReels = {{"BG_Middle", {Vars::Bg_middleX, Vars::Bg_middleY(room)}},
                                  {"Classic_Slots_Machine_Base",
                                   {Vars::reelbaseX(room), Vars::reelbaseY(room)},
                                   Vars::reelbaseScaleY(room)}},
                  .overReels = {{"BG_Bottom", {Vars::Bg_bottomX, Vars::Bg_bottomY(room)}},
                                {"BG_Top", {Vars::Bg_topX, Vars::Bg_topY}}}};
    for (const RoomBars& bars : roomBars)
        if (bars.room == room)
            addBars(skin, bars);
    skin.overReels.push_back(
        {"Classic_Slots_Machine_Frame", {Vars::reelframeX(room), Vars::reelframeY(room)}});
    // Lines count from 1, so line n lands at index n - 1.
    for (int line = 1; line <= Vars::lineCount; ++line)
        skin.lineNumbers.push_back({Vars::plinenoX(line), Vars::plinenoY(line)});
    return skin;
}

RoomRules rulesOf(const std::string& roomNo) {
    // The fields not named in the result keep their defaults, such as the gamble and the
    // navigation ids.
    for (const BonusGame& game : bonusGames)
        if (game.roomNo == roomNo)
            return {.bonusGameId = game.id, .bonusGameName = game.name};
    return {};
}

} // namespace

SlotsRedazud::SlotsRedazud(App& app)
    : Machine(app, {skinOf(app.globals.ROOM_ID, app.lobby.catalogue), rulesOf(app.globals.ROOM_NO)}) {}

} // namespace game
