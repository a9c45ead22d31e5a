/*
 * Swaps the lobby for a slot room and back. The "play" route reads ROOM_ID, which therefore has to
 * be set before the event is raised.
 */
#include "app/routes/Routes.h"
#include "game/account/Virality.h"
#include "game/buddies/FriendsToReelPicker.h"
#include "game/buddies/VaDizUvoze.h"
#include "game/core/GlobalVars.h"
#include "game/slots/SlotsRedazud.h"

namespace app {

using namespace game;

namespace {

void play(Router& router) {
    hideLobby(router);
    // The picker is still open when a spin beneath it has unlocked this room.
    router.close<FriendsToReelPicker>();
    if (router.app.globals.ROOM_ID == buddiesRoom)
        router.open<VaDizUvoze>();
    else
        router.open<SlotsRedazud>();
}

void backToLobby(Router& router) {
    // The lookup goes by `dynamic_cast`, so the base class finds whichever room is open. A return
    // raised twice shows the lobby and posts once.
    if (!router.close<Machine>())
        return;
    showLobby(router);
    Virality(router.app).postFbLike();
}

} // namespace

void addRoomRoutes(Router& router) {
    router.route("play", [&router] { play(router); });
    for (const char* id : {"backtomenuShow", "backtomenuFromVaDizUvozeShow"})
        router.route(id, [&router] { backToLobby(router); });
}

} // namespace app
