/*
 * Draws the popup in which a guest picks one of five avatars and types a name, and sends both to
 * the server. Drawing waits until the leaderboard's art is loaded, which is done elsewhere. A tap
 * on an avatar only records the choice; saving checks the name, publishes the avatar and makes the
 * call, and the reply spreads the name and closes the popup.
 */
#include "game/lobby/GuestProfile.h"

#include "engine/text/Utf8.h"
#include "game/core/BetHud.h"
#include "game/core/GlobalVars.h"
#include "game/core/Lmc.h"
#include "game/core/LobbyState.h"
#include "game/layout/FriendsPopupVars.h"
#include "game/layout/GiftPopupVars.h"
#include "game/layout/GuestProfileVars.h"
#include "game/widgets/GenericPopup.h"
#include "game/widgets/InputBar.h"
#include "game/widgets/PopupFrame.h"

namespace game {

using Vars = GuestProfileVars;

namespace {

constexpr int avatarCount = 5;

// Avatars count from 1, so the first has no offset and the third lies two steps to the right.
double avatarOffset(int number) {
    return (number - 1) * Vars::profileImageOffsetX;
}

} // namespace

bool isValidGuestName(std::string_view name) {
    // Counts decoded characters, not bytes: "éé" is four bytes long but has a length of 2.
    const std::size_t length = engine::decodeUtf8(name).size();
    return length >= 2 && length <= 16;
}

GuestProfile::GuestProfile(App& app) : View(app, popupArt(app)) {
    borrow(app.lobby.leaderboardAssets);
    at(Vars::globalPosX, Vars::globalPosY);
}

void GuestProfile::onAddedToStage() {
    // A child's place counts from this view's corner, so the negative offset brings the dimming
    // back to the stage's corner.
    add(shim(0.8)).at(-x, -y);
    // Only the dimming shows until the flag is set. `Leaderboard` sets it once its art is there,
    // and this view starts no loading itself.
    poll(
        0.1, [this] { return app.globals.LEADERBOARD_LOADED; }, [this] { drawPopup(); });
}

void GuestProfile::drawPopup() {
    frame_ = add(make<PopupFrame>(app, "Select Your Avatar", "Invite_Lobby_01", PopupFrame::Badge::FullSize))
                 .at(Vars::popupBaseX - FriendsPopupVars::popupbaseX,
                     Vars::popupBaseY - FriendsPopupVars::popupbaseY);
    drawAvatars();
    skip_ =
        add(button("Skip_BTN")).at(Vars::skipX, Vars::skipY).onTap([this] { navigate("hideEditProfile"); });
    save_ = add(button("Save_BTN_01", "Save_BTN_02")).at(Vars::saveX, Vars::saveY).onTap([this] {
        updateProfile();
    });
    drawNameField();
}

void GuestProfile::drawAvatars() {
    for (int number = 1; number <= avatarCount; ++number) {
        add(button("profilePic" + std::to_string(number)))
            .at(Vars::profileImageX + avatarOffset(number), Vars::profileImageY)
            .scaled(Vars::profileImageScale)
            .onTap([this, number] { selectAvatar(number); });
        // The frame lies over the button and must let touches through, or the avatar could not be
        // tapped.
        add(image("Avtar_Frame"))
            .at(Vars::imageFrameX + avatarOffset(number), Vars::imageFrameY)
            .untouchable();
    }
    // Added after the avatars so that it lies in front of them, and before `selectAvatar`, which
    // moves it and needs it to exist.
    selectedSymbol_ = add(animation("Frame_Select_", 30)).scaled(Vars::tickScale).untouchable();
    selectAvatar(1);
}

void GuestProfile::drawNameField() {
    const Rect place{Vars::searchTxtBaseX, Vars::searchTxtBaseY, GiftPopupVars::searchTxtWidth,
                     GiftPopupVars::searchTxtHeight};
    const TextStyle typed = style(font::regular, GiftPopupVars::searchTxtSize, 0x000000);
    searchTxt_ =
        add(make<InputBar>(texture("TextArea"), place, typed)).at(Vars::nameBaseX, Vars::nameBaseY).input();
    add(label("Enter Name: ", font::regular, Vars::enterNameTxtWidth, Vars::selectPicTxtHeight,
              Vars::enterNameTxtSize))
        .at(Vars::enterNameTxtX, Vars::enterNameTxtY)
        .aligned(Align::Left);
    add(label("2 to 16 Chars", font::regular, Vars::enterInstrTxtWidth, Vars::selectPicTxtHeight,
              Vars::selectPicTxtSize))
        .at(Vars::enterInstrTxtX, Vars::enterInstrTxtY)
        .aligned(Align::Left);
}

void GuestProfile::selectAvatar(int number) {
    selectedPicture_ = number;
    selectedSymbol_->x = Vars::profileImageX + avatarOffset(number) + Vars::tickX;
    selectedSymbol_->y = Vars::profileImageY + Vars::tickY;
}

void GuestProfile::updateProfile() {
    const std::string name = searchTxt_->text();
    // A refused name ends here, before anything is changed or sent, and the popup stays usable.
    if (!isValidGuestName(name))
        return showGeneric();
    // Set before the signal, so that a listener reading the id finds the new one.
    app.globals.GUEST_IMAGE_ID = std::to_string(selectedPicture_);
    app.lobby.updateGuestImage.emit();
    Lmc(app, scope())
        .on(LmcUserEvent::GUEST_PROFILE, [this, name](const Field&) { profileUpdated(name); })
        .orLogout()
        .makeCall("User.updNameAndImg", {{"name", name}, {"image_id", app.globals.GUEST_IMAGE_ID}});
    frame_->setTitle("Updating Profile...");
    // Keeps a second tap from sending the profile again, or from leaving, while the call is under
    // way.
    for (const Ref<Button>& control : {skip_, save_})
        control->faded(0.5).enabled = false;
}

void GuestProfile::profileUpdated(const std::string& name) {
    app.hud.playerName = name;
    // `Leaderboard` shows `selfPlayerName` in its panel, so the new name reaches it from here
    // without a redraw.
    app.lobby.playerNameTxt.set(name);
    app.lobby.selfPlayerName.set(name);
    navigate("hideEditProfile");
}

void GuestProfile::showGeneric() {
    GenericPopup& message = add(make<GenericPopup>(app));
    // Takes this view's offset off the message's own place. With the message at 100 and the view
    // at 30 it is put at 70, which is 100 again on the stage.
    message.at(message.x - x, message.y - y);
    message.drawPopup("Enter A Valid Name",
                      "Please enter a name which has more that 2 characters and less than 16 characters.");
}

} // namespace game
