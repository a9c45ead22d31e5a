/*
 * Leads from the login page to the lobby and keeps the lobby ready behind the rooms. On the way
 * into a room `Welcome` is put aside but has to stay in the tree, because `showLobby` looks for
 * that same object and initializes it again. The leaderboard is closed and made anew.
 */
#include "app/routes/Routes.h"
#include "game/account/LoginPage.h"
#include "game/core/GlobalVars.h"
#include "game/core/Numbers.h"
#include "game/lobby/GuestProfile.h"
#include "game/lobby/Leaderboard.h"
#include "game/lobby/Welcome.h"
#include "game/widgets/GenericPopup.h"

namespace app {

using namespace game;

namespace {

void checkFeedReward(Router& router) {
    GlobalVars& globals = router.app.globals;
    // The flag is cleared by the popup's callback, not here, so the event may come again before
    // that. The second test then keeps an open popup from being drawn over.
    if (!globals.SHOW_FEED_POP || router.find<GenericPopup>())
        return;
    const std::string message = globals.FEED_MESSAGE + ". Chips Received: " + decimal(globals.FEED_CHIPS);
    router.open<GenericPopup>().drawPopup("Feed Rewards", message, [&globals] {
        globals.SHOW_FEED_POP = false;
        globals.FEED_MESSAGE.clear();
        globals.FEED_CHIPS = 0;
    });
}

} // namespace

void showLobby(Router& router) {
    if (Welcome* lobby = router.find<Welcome>()) {
        lobby->initialize();
        router.open<Leaderboard>();
    }
}

void hideLobby(Router& router) {
    if (Welcome* lobby = router.find<Welcome>())
        lobby->disposeTemporarily();
    router.close<Leaderboard>();
}

void addLobbyRoutes(Router& router) {
    router.route("backtomenu", [&router] {
        // The lobby is laid over the login page before that page closes, so the root is not left
        // without a screen.
        router.open<Welcome>();
        router.close<LoginPage>();
    });
    router.route("showLeaderboard", [&router] { router.open<Leaderboard>(); });
    router.route("showFeedColl", [&router] { checkFeedReward(router); });
    router.routePair<GuestProfile>("showEditProfile", "hideEditProfile");
}

} // namespace app
