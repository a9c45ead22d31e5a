/*
 * Describes a room for the shared Machine through a skin and a set of rules, and puts friends'
 * faces behind its symbols. beforeBuild collects the symbols and requests the pictures, and holds
 * back `ready` until they are in; makeCell then fetches each symbol's face through faceOn.
 * ZUVIR_SYMBOL and ZUVIR_SYMBOL_TEXTURE are both ordered by position, which ties a symbol to its
 * picture. afterBuild adds the way into the picker and opens it unasked while ZUVIR_SLOTS_SET is
 * false.
 */
#include "game/buddies/VaDizUvoze.h"

#include "engine/Inlay.h"
#include "game/account/FacebookFriendsPic.h"
#include "game/buddies/BuddyParticles.h"
#include "game/core/GlobalVars.h"
#include "game/core/MachineState.h"
#include "game/layout/FriendsToReelVars.h"
#include "game/layout/Slots1GamescreenVars.h"
#include "game/layout/VaDizUvozeVars.h"

#include <algorithm>

namespace game {

namespace {

using General = Slots1GamescreenVars;
using Pictures = FriendsToReelVars;
using Vars = VaDizUvozeVars;

RoomSkin buddiesSkin() {
    RoomSkin skin{.artFiles = {"Reelframebase.png", "ZuVirSpriteSheet.xml"},
                  .sounds = {.reelSpinMusic = "reelSpin.mp3",
                             .megaWinVoice = "Mega_Win_voice.mp3",
                             .fiveOfAKind = "5_of_a_kind.mp3",
                             .bonusGame = "Bonus_Game.mp3",
                             .freeSpin = "Free_Spin.mp3",
                             .jackpot = "Jackpot.mp3",
                             .megaWin = "Mega_Win.mp3",
                             .outOfChips = "Out_of_Chips.mp3",
                             .reelMatch = "Reel_Match.mp3",
                             .applause = "applause.mp3",
                             .levelUp = "Level_Up_Chips.mp3"},
                  .behindReels = {{"BG_Middle", {General::Bg_middleX, General::Bg_middleY(buddiesRoom)}}},
                  .overReels = {{"BG_Bottom", {General::Bg_bottomX, Vars::Bg_bottomY}},
                                {"BG_Top", {}},
                                {"Reelframebase", {Vars::reelframeX, Vars::reelframeY}}},
                  .buttonEnding = "_Buddies",
                  .loadingSparks = true,
                  .guestAvatar = false,
                  .balanceFormat = centsText,
                  .jackpotFormat = wholeText,
                  .winVolume = 0.15,
                  .megaWinAmountColor = 0xFBE508,
                  .windDown = RoomSkin::WindDown::ToWinBox};
    for (int line = 1; line <= General::lineCount; ++line)
        skin.lineNumbers.push_back({Vars::plinenoX(line), Vars::plinenoY(line)});
    return skin;
}

RoomRules buddiesRules() {
    return {.gamble = false,
            .bonusGameId = "PickGangstar",
            .scatterSymbol = "diamond",
            .postsEntryLate = true,
            .homeId = "backtomenuFromVaDizUvozeShow",
            .paytableId = "showPaytableVaDizUvoze",
            .levelUpId = "showMySlotsLevelUp"};
}

} // namespace

VaDizUvoze::VaDizUvoze(App& app) : Machine(app, {buddiesSkin(), buddiesRules()}) {}

// Both globals are emptied first, so that no symbol or picture of an earlier visit is taken for
// one of this room's. Without friends there is nothing to load, and `ready` runs at once.
void VaDizUvoze::beforeBuild(Callback ready) {
    GlobalVars& globals = app.globals;
    globals.ZUVIR_SYMBOL.clear();
    globals.ZUVIR_SYMBOL_TEXTURE = {};
    const std::vector<FriendSymbol>& friends = app.machine.machineConfig.friends;
    if (friends.empty())
        return ready();

    // Five friends give a count of 5, and entries 5 to 11 are filled with empty pictures so that
    // they count as present. Fifteen friends are cut to 12, the number of positions.
    const int count = std::min(static_cast<int>(friends.size()), FriendSymbolList::size);
    // Nobody waits for the pictures that a short list lacks.
    std::fill(globals.ZUVIR_SYMBOL_TEXTURE.begin() + count, globals.ZUVIR_SYMBOL_TEXTURE.end(),
              SymbolPicture{});
    // The flag is set before `ready` lets the building go on, because afterBuild reads it. It is
    // true only for a full set of 12; a shorter list still opens the room, but with the picker
    // over it.
    const auto handleAllFriendsPicLoaded = [this, count, ready] {
        app.globals.ZUVIR_SLOTS_SET = count == FriendSymbolList::size;
        after(0.1, ready);
    };
    // The symbol is appended in the same step that requests its picture, so its index in
    // ZUVIR_SYMBOL equals the position passed along. faceOn relies on this.
    for (int position = 0; position < count; ++position) {
        const auto& [sym, friend_id] = friends[position];
        globals.ZUVIR_SYMBOL.push_back(sym);
        FacebookFriendsPic(app).addFriendsPicTextures(scope(), position, friend_id,
                                                      static_cast<int>(Pictures::reelProfilePicSize), sym,
                                                      handleAllFriendsPicLoaded);
    }
}

// Wraps the base class's cell in a button of the same size. The picture is added before the frame,
// so the symbol is drawn over the face.
Ref<Node> VaDizUvoze::makeCell(const std::string& symbol) {
    const Ref<Node> frame = Machine::makeCell(symbol);
    // It gives under the finger, and does no more.
    const Ref<Button> cell = make<Button>(frame->width(), frame->height());
    // For a symbol without a friend, faceOn returns an empty texture, which changes nothing, and
    // the neutral "friendPic" stays.
    cell->add(image("friendPic"))
        .at(Pictures::friendsPicPickerOffsetIngame, Pictures::friendsPicPickerOffsetIngame)
        .scaled(Pictures::frnPicScaleX, Pictures::frnPicScaleY)
        .setTexture(faceOn(symbol));
    cell->add(frame);
    return *cell;
}

// The picker can be reached in two ways, by the edit button and by the check at the end, and both
// use the same navigation id.
void VaDizUvoze::afterBuild(Node& furniture) {
    furniture.add(button("Edit_01_Buddies", "Edit_02_Buddies"))
        .at(General::zuVirPickerBtnX, General::zuVirPickerBtnY)
        .onTap([this] {
            playClick();
            logEvent("ZuVirPickerClicked");
            navigate("showFriendsToReelPicker");
        });
    buddyPartAnim(app, furniture, "VaDizUvoze_buddy");
    if (!app.globals.ZUVIR_SLOTS_SET)
        navigate("showFriendsToReelPicker");
}

// Makes a symbol's face on first use and keeps it in faces_, so that the many cells with the same
// symbol share one texture. The index serves three times: a symbol at index 3 is kept in faces_[3]
// and uses the spare texture "friendSpare_3".
Texture VaDizUvoze::faceOn(const std::string& symbol) {
    const std::vector<std::string>& symbols = app.globals.ZUVIR_SYMBOL;
    const auto position = std::ranges::find(symbols, symbol) - symbols.begin();
    // An index equal to the size means that the symbol was not found, as for one that a short list
    // leaves out. Returning here also keeps the index from being used on faces_.
    if (position == std::ssize(symbols))
        return {};
    if (!faces_[position])
        faces_[position] = inlay(FacebookFriendsPic(app).pictureOn(symbol),
                                 texture("friendSpare_" + std::to_string(position)));
    return faces_[position];
}

} // namespace game
