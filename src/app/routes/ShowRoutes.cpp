/*
 * Leads through the paytables and the two popups that follow a level-up. Closing the level-up
 * popup goes on to the unlocked room's popup or to a rating request, and the room's popup can lead
 * straight into play. These steps depend on the popup having been open, so a repeated id doesn't
 * run them twice.
 */
#include "app/routes/Routes.h"
#include "game/account/RateApp.h"
#include "game/core/GlobalVars.h"
#include "game/core/SoundManager.h"
#include "game/layout/Slots1GamescreenVars.h"
#include "game/shows/LevelUp.h"
#include "game/shows/PaytableMyPals.h"
#include "game/shows/RoomUnlocked.h"
#include "game/slots/Machine.h"

namespace app {

using namespace game;

namespace {

void hideLevelUp(Router& router) {
    if (!router.close<LevelUp>())
        return;
    if (Machine* machine = router.find<Machine>())
        machine->removeShim();
    // An empty id means that the new level unlocked no room, and the player is asked for a rating
    // instead.
    if (router.app.globals.UNLOC_ROOMID.empty())
        RateApp(router.app).postRateUs();
    else
        router.app.navigate("showRoomUnlocked");
}

void playUnlockedRoom(Router& router) {
    if (!router.close<RoomUnlocked>())
        return;
    router.app.soundFXs.stopAllSounds();
    router.app.music.stopAllSounds();
    // The old machine has to go before "play" is raised: `open` gives back a screen of the same
    // class if one is still there, and the player would stay in the old room.
    router.close<Machine>();
    router.app.navigate("play");
}

} // namespace

void addShowRoutes(Router& router) {
    using Vars = Slots1GamescreenVars;
    router.routePair<Paytable>("showPaytable", "closePaytable");
    router.routePair<PaytableMyPals>("showPaytableVaDizUvoze", "closePaytableVaDizUvoze");

    // Both ids open the same popup class, but this one moves it to the layout's position, while
    // the next leaves it where it starts.
    router.route("showLevelUp", [&router] { router.open<LevelUp>().at(Vars::levelUpX, Vars::levelUpY); });
    router.route("showMySlotsLevelUp", [&router] { router.open<LevelUp>(); });
    for (const char* id : {"hideLevelUp", "hideMySlotsLevelUp"})
        router.route(id, [&router] { hideLevelUp(router); });

    router.route("showRoomUnlocked", [&router] { router.open<RoomUnlocked>().x = Vars::levelUpX; });
    router.route("hideRoomUnlocked", [&router] { router.close<RoomUnlocked>(); });
    router.route("hideRoomUnlockedPlayGame", [&router] { playUnlockedRoom(router); });
}

} // namespace app
