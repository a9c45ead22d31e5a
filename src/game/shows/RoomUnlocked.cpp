/*
 * Shows the popup for a newly opened room once its art has loaded. The constructor only queues the
 * atlas, and drawPopup runs from the load callback. From there the player can close the popup,
 * which leaves the current room as it is, or choose to play, which makes the unlocked room the
 * current one before navigating.
 */
#include "game/shows/RoomUnlocked.h"

#include "game/account/Virality.h"
#include "game/core/GlobalVars.h"
#include "game/layout/RoomUnlockedPopupVars.h"
#include "game/shows/Halo.h"

namespace game {

RoomUnlocked::RoomUnlocked(App& app) : Screen(app) {
    assets.enqueue(artPath("RoomUnlocked", "RoomUnlocked.xml")).load(scope(), [this] { drawPopup(); });
}

void RoomUnlocked::drawPopup() {
    using Vars = RoomUnlockedPopupVars;
    // Published when the popup is drawn, so it does not depend on which button the player takes.
    Virality(app).publishAchievement(Achievement::RoomUnlocked);

    add(shim(0.7));
    add(make<Halo>(app, texture("Glow_Small"), Point{Vars::rayX, Vars::rayY}));
    add(image("Title_RoomUnlocked")).at(Vars::bannerX, Vars::bannerY);
    // The catalogue may list a room whose picture this build does not carry.
    if (const Texture picture = app.assets.findTexture(app.globals.UNLOC_ROOMID))
        add(make<Image>(picture))
            .at(Vars::screenWdth - picture.width() / 2, Vars::roomBadgeY)
            .scaled(Vars::badgeScaleX, Vars::badgeScaleY);
    add(button("Cross_BTN")).at(Vars::closeBtnX, Vars::closeBtnY).onTap([this] {
        navigate("hideRoomUnlocked");
    });
    add(button("BTN_PlayNow_01", "BTN_PlayNow_02")).at(Vars::playNowBtnX, Vars::playNowBtnY).onTap([this] {
        playNow();
    });
    playSound("applause", 0.5);
}

void RoomUnlocked::playNow() {
    // Id and number must change together and before navigate, so that whatever opens the game
    // finds the new room.
    app.globals.ROOM_ID = app.globals.UNLOC_ROOMID;
    app.globals.ROOM_NO = app.globals.NEW_ROOM_NO;
    navigate("hideRoomUnlockedPlayGame");
}

} // namespace game
