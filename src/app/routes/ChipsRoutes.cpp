/*
 * Leads to the store, the gamble game, the offers and the popup for a player out of chips. Offers
 * open on a phone other than Android alone.
 */
#include "app/routes/Routes.h"
#include "game/core/GlobalVars.h"
#include "game/economy/OfferManager.h"
#include "game/economy/OutOfChips.h"
#include "game/economy/Store.h"
#include "game/shows/GambleGame.h"

namespace app {

using namespace game;

void addChipsRoutes(Router& router) {
    router.routePair<Store>("store", "hideStore");
    router.routePair<GambleGame>("showGambleGame", "hideGambleGame");

    router.route("showGetCash", [&router] { router.open<OutOfChips>(); });
    // The popup is asked to fade out and isn't disposed of here, unlike the other screens in this
    // table.
    router.route("hideOutOfChips", [&router] {
        if (auto* popup = router.find<OutOfChips>())
            popup->fadeOut();
    });

    router.route("showOffers", [&router] {
        if (!router.app.globals.ANDROID)
            router.open<OfferManager>();
    });
    router.route("hideOffers", [&router] { router.close<OfferManager>(); });
    router.route("hideOffersShowStore", [&router] {
        // Depends on the offers having been open, so a repeated event doesn't bring the store
        // back.
        if (router.close<OfferManager>())
            router.app.navigate("store");
    });
}

} // namespace app
