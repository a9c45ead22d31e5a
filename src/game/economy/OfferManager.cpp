/*
 * Shows up to two offers, one after the other, once the login and the setup data are in. Each
 * takes the same path: download() fetches the artwork, decode() reads it and has its picture
 * decoded, and show() lays out the poster with its controls. A Showing is copied along that path
 * and carries what the buttons do. A failed download, an unreadable file or a picture too small
 * for its regions calls `next`, which moves on to the second offer or to hiding the screen.
 */
#include "game/economy/OfferManager.h"

#include "engine/Runtime.h"
#include "game/core/GlobalVars.h"
#include "game/core/LogError.h"
#include "game/core/Settings.h"
#include "game/core/Web.h"
#include "game/economy/InappiOS.h"
#include "game/economy/OfferArtwork.h"
#include "game/economy/PackOffer.h"

#include <utility>

namespace game {

void OfferManager::startOfferManager() {
    // Both are needed, since choose() matches the player's offer against the packs of the setup
    // document.
    const auto dataIsIn = [this] { return app.globals.LMC_LOGGED_IN && app.globals.BASEJSON_LOADED; };
    poll(0.2, dataIsIn, [this] {
        if (const InappiOS appStore(app); appStore.storekitIsSupported())
            appStore.start();
        if (const auto offer = PackOffer::choose(app.globals.OFFER_DATA, app.globals.baseJsonObj))
            openPackOffer(*offer);
    });
}

void OfferManager::openPackOffer(const PackOffer& offer) {
    toFront();
    add(shim(0.6));
    Showing showing{.file = offer.artwork, .next = [this] { openSpecialPack(); }};
    // One callback for each store id, even an empty one, so that callbacks and buy controls pair
    // up by index; buy() ignores a tap on an empty one.
    for (const std::string& storeId : offer.storeIds)
        showing.buys.emplace_back([this, storeId] { buy(storeId); });
    download(showing);
}

void OfferManager::buy(const std::string& storeId) {
    if (const InappiOS appStore(app); !storeId.empty() && appStore.storekitIsSupported())
        appStore.makePurchase(app.settings.productPrefix + storeId);
}

void OfferManager::openSpecialPack() {
    if (app.globals.data.STOREDISCOUNT == 0)
        return navigate("hideOffers");
    download({.file = "specialSales/specialPack.offer",
              .buys = {[this] { navigate("hideOffersShowStore"); }},
              .next = [this] { navigate("hideOffers"); }});
}

void OfferManager::download(const Showing& showing) {
    const std::string url = app.globals.data.BASE_RES_URL + "/" + app.globals.DEVICE + "/" + showing.file;
    fetch(app, scope(), {.url = url}, [this, showing](const net::HttpResponse& response) {
        if (response.ok())
            decode(showing, response.body);
        else
            showing.next();
    });
}

void OfferManager::decode(const Showing& showing, std::string_view file) {
    OfferArtwork artwork;
    try {
        artwork = OfferArtwork::read(file, showing.buys.size());
    } catch (const BadData& fault) {
        app.log.logError(showing.file + ": " + fault.what());
        return showing.next();
    }
    // Moved out first, because the callback below copies the artwork and would otherwise carry the
    // encoded picture, up to 8 MiB, along.
    std::string encoded = std::exchange(artwork.picture, {});
    app.runtime.loader.decodePicture(scope(), std::move(encoded), showing.file,
                                     [this, showing, artwork](const Texture& picture) {
                                         if (artwork.fits(picture.width(), picture.height()))
                                             show(showing, artwork, picture);
                                         else
                                             showing.next();
                                     });
}

void OfferManager::show(const Showing& showing, const OfferArtwork& artwork, const Texture& picture) {
    toFront();
    Image& poster = add(make<Image>(picture.part(artwork.poster, showing.file)));
    const auto lay = [&](const OfferArtwork::Control& control) -> Button& {
        const Texture pressed =
            control.pressed.empty() ? Texture() : picture.part(control.pressed, control.name);
        return poster.add(make<Button>(picture.part(control.normal, control.name), pressed)).at(control.at);
    };
    for (std::size_t index = 0; index < artwork.buys.size(); ++index)
        lay(artwork.buys[index]).onTap(showing.buys[index]);
    // The controls are children of the poster, so disposing of it takes them along; the shim is a
    // child of the screen and stays for the next offer.
    lay(artwork.close).onTap([&poster, next = showing.next] {
        poster.dispose();
        next();
    });
}

} // namespace game
