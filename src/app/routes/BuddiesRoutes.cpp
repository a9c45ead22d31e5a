/*
 * Opens the friends picker and handles the ways out of it. The plain closing id leaves the room
 * beneath alone, while the two longer ones also close the machine, either to open the buddies room
 * anew or to return to the lobby. Both do nothing unless the picker was open.
 */
#include "app/routes/Routes.h"
#include "game/buddies/FriendsToReelPicker.h"
#include "game/core/GlobalVars.h"
#include "game/shows/LevelUp.h"
#include "game/shows/RoomUnlocked.h"
#include "game/slots/Machine.h"

namespace app {

using namespace game;

namespace {

void reopenRoom(Router& router) {
    if (!router.close<FriendsToReelPicker>())
        return;
    const Machine* room = router.find<Machine>();
    // Taken before the machine is closed, since it would be gone with it, and handed to the new
    // room below.
    const std::optional<Unplayed> won = room ? room->unplayed() : std::nullopt;
    router.close<Machine>();
    GlobalVars& globals = router.app.globals;
    globals.ZUVIR_SLOTS_SET = true;
    globals.ROOM_ID = buddiesRoom;
    globals.ROOM_NO = "7";
    // The "play" route chooses the room by ROOM_ID, so the globals come first. The next line needs
    // the room to be open as soon as this returns.
    router.app.navigate("play");
    router.find<Machine>()->inherit(won);

    // A spin that ended during the save may have opened one of these, which the new room must not bury.
    for (Node* popup : std::initializer_list<Node*>{router.find<LevelUp>(), router.find<RoomUnlocked>()})
        if (popup)
            popup->toFront();
}

void leaveRoom(Router& router) {
    if (!router.close<FriendsToReelPicker>())
        return;
    router.close<Machine>();
    showLobby(router);
}

} // namespace

void addBuddiesRoutes(Router& router) {
    router.routePair<FriendsToReelPicker>("showFriendsToReelPicker", "closeFriendsToReelPicker");
    router.route("closeFriendsToReelPickerOpenVaDizUvoze", [&router] { reopenRoom(router); });
    router.route("closeFriendsToReelPickerCloseVaDizUvoze", [&router] { leaveRoom(router); });
}

} // namespace app
