/*
 * Joins two views around one FriendSymbolList: SymbolSlots says which position is selected, and a
 * tap in FriendsGrid puts a friend there. The list decides whether a pick counts, and the picture
 * changes only after it has accepted the pick. Done sends a complete list to the server and leaves
 * by navigation once the save is confirmed. preFilled_ is fixed at the start and decides both what
 * the slots show at first and where the home button leads.
 */
#include "game/buddies/FriendsToReelPicker.h"

#include "device/Analytics.h"
#include "game/account/FacebookFriendsPic.h"
#include "game/account/LoginWithFb.h"
#include "game/buddies/BuddyParticles.h"
#include "game/buddies/FriendsGrid.h"
#include "game/buddies/SymbolSlots.h"
#include "game/core/Lmc.h"
#include "game/core/MachineState.h"
#include "game/core/SoundManager.h"
#include "game/layout/FriendsToReelVars.h"
#include "game/layout/VaDizUvozeVars.h"
#include "game/widgets/GenericPopup.h"

namespace game {

namespace {

using Vars = FriendsToReelVars;

// The start and the end of the timing have to use the same name.
constexpr const char* timedEvent = "ZuVirPickerTime";

} // namespace

// preFilled_ is initialised from list_.complete(), so list_ has to stay declared before it.
FriendsToReelPicker::FriendsToReelPicker(App& app) : Screen(app), list_(app.machine.machineConfig.friends) {
    borrow(app.machine.assets);
    borrow(app.assets);
    // Without a whole list the room is marked as not set, and VaDizUvoze::afterBuild opens the
    // picker when it finds that mark.
    if (!preFilled_)
        app.globals.ZUVIR_SLOTS_SET = false;
}

void FriendsToReelPicker::onAddedToStage() {
    app.device.analytics.startTimedEvent(timedEvent);
    shim_ = add(shim(0.6));
    add(image("Room_04_PopUp_BG")).at(VaDizUvozeVars::friendSelectionBgX, VaDizUvozeVars::friendSelectionBgY);
    drawTexts();
    drawSlots();
    drawButtons();
    drawFriends();
    buddyPartAnim(app, *this, "FriendsToReelPicker_buddy_hd");
}

void FriendsToReelPicker::drawTexts() {
    const auto caption = [this](const char* words, double width, double height) -> TextField& {
        return add(label(words, font::bold, width, height, Vars::elemSymbolTxtSize)).colored(0xCDA069);
    };
    caption("Reel Symbols", Vars::elemSymbolTxtWidth, Vars::elemSymbolTxtHeight)
        .at(Vars::elemSymbolTxtX, Vars::elemSymbolTxtY);
    caption("Friends In Game", Vars::gameFriendsTxtWidth, Vars::gameFriendsTxtHeight)
        .at(Vars::gameFriendsTxtX, Vars::gameFriendsTxtY);
    caption("Select your friends to show on the reels!", Vars::baseMsgTxtWidth, Vars::baseMsgTxtHeight)
        .at(Vars::baseMsgTxtTxtX, Vars::baseMsgTxtTxtY);
    add(label("All symbols pay left to right on active pay-line except Scatter.", font::bold,
              Vars::allSymMsgTxtWidth, Vars::allSymMsgTxtHeight, Vars::allSymMsgTxtSize))
        .at(Vars::allSymMsgTxtX, Vars::allSymMsgTxtY)
        .colored(0xE6CA98);
}

void FriendsToReelPicker::drawSlots() {
    // The callback reads slots_ only at a tap, when the assignment is long done. SymbolSlots
    // updates its selection before it runs the callback, so the position cleared is the one just
    // tapped.
    slots_ = add(make<SymbolSlots>(app, art(), [this] { list_.clear(slots_->selected()); }));
    if (!preFilled_)
        return;
    constexpr int wild = FriendSymbolList::wildPosition;
    // Positions 0 to 10 find their picture by the symbol's name. The wild's is taken from its own
    // position, 11, and is left as it is if nothing was stored there.
    for (int position = 0; position < wild; ++position)
        slots_->showPicture(position, FacebookFriendsPic(app).pictureOn(slots_->symbolAt(position)));
    if (const auto& entry = app.globals.ZUVIR_SYMBOL_TEXTURE[wild])
        slots_->showPicture(wild, entry->texture);
}

void FriendsToReelPicker::drawButtons() {
    add(button("BTN_Done_Buddy_01", "BTN_Done_Buddy_02")).at(Vars::homeBtnX, Vars::homeBtnY).onTap([this] {
        done();
    });
    add(button("Home_01_HUD", "Home_02_HUD"))
        .at(Vars::backToLobbyBtnX, Vars::backToLobbyBtnY)
        .scaled(0.7)
        .onTap([this] { goHome(); });
}

void FriendsToReelPicker::drawFriends() {
    if (app.globals.facebookPlayer())
        add(make<FriendsGrid>(app, art(), std::bind_front(&FriendsToReelPicker::tabPressed, this)));
    else
        add(make<LoginWithFb>(app)).at(Vars::loginWithFbX, Vars::loginWithFbY);
}

// The selection stays where it is after a pick, so a tap on another friend replaces the one just
// put there. A position for which the machine has no symbol takes nobody.
void FriendsToReelPicker::tabPressed(const std::string& id, const Texture& picture) {
    const int position = slots_->selected();
    const std::string& symbol = slots_->symbolAt(position);
    if (symbol.empty())
        return;
    // put() comes first: on a refusal the list is unchanged, and so the slot has to keep its old
    // picture.
    if (list_.put(position, {symbol, id}))
        slots_->showPicture(position, picture);
    else
        showMessage("Oops! Friend Already Picked", "You have already picked this friend for another symbol. "
                                                   "Please select some other friend's picture.");
}

void FriendsToReelPicker::done() {
    logEvent("MyPicDoneClicked");
    app.device.analytics.endTimedEvent(timedEvent);
    // json() throws on an empty position, so saving is reached only through this check.
    if (list_.complete())
        saveSlotsFriends();
    else
        showMessage("Oops! Symbols Left Empty", "Some of the reel symbols are left empty. \n Please fill all "
                                                "the reel symbols to start \n playing Rerada' Viduz");
}

void FriendsToReelPicker::saveSlotsFriends() {
    // The shim was added first and lies beneath everything; now it is raised over the slots,
    // buttons and friends while the save is under way.
    shim_->toFront();
    Lmc(app, scope())
        .on(LmcUserEvent::LMC_ZUVIR_SAVED,
            [this](const Field&) { navigate("closeFriendsToReelPickerOpenVaDizUvoze"); })
        .orLogout()
        .makeCall("UserSlotFrnds.update", {{"room_id", app.globals.ROOM_NO}, {"frnds_info", list_.json()}});
}

void FriendsToReelPicker::goHome() {
    // With a whole list the room underneath is still playable, so only the picker closes.
    // Otherwise the room closes as well, and the lobby's music is started for the way back.
    if (preFilled_)
        return navigate("closeFriendsToReelPicker");
    // The sounds are stopped before the click is played, so that the stop cannot cut it off.
    app.soundFXs.stopAllSounds();
    playClick();
    app.music.playSound("lobbyAmbienceMix", 1, 999);
    logEvent("MyPicHomeClicked");
    app.device.analytics.endTimedEvent(timedEvent);
    navigate("closeFriendsToReelPickerCloseVaDizUvoze");
}

void FriendsToReelPicker::showMessage(const std::string& header, const std::string& text) {
    add(make<GenericPopup>(app)).drawPopup(header, text);
}

} // namespace game
