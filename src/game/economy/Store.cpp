/*
 * Opens over a dimmed stage with a spinner, loads its art, draws the frame and then starts the
 * platform's purchase service. Once the setup document is in, the spinner gives way to the pack
 * list and the Buy button. A tap hands the chosen pack to the Android or App Store adapter. Only
 * the App Store adapter is given a handler here, which logs and shows its events.
 */
#include "game/economy/Store.h"

#include "device/Alerts.h"
#include "game/core/GlobalVars.h"
#include "game/core/MenuBarState.h"
#include "game/core/Paths.h"
#include "game/core/Settings.h"
#include "game/economy/InappiOS.h"
#include "game/economy/androidBillingManager.h"
#include "game/layout/StoreVars.h"
#include "game/widgets/LoadingRing.h"

namespace game {

using Vars = StoreVars;

Store::Store(App& app) : Screen(app) {
    borrow(app.popups.assets);
}

void Store::onAddedToStage() {
    add(shim(0.8));
    spinner_ = add(make<LoadingRing>(app)).at(Vars::loadereeX, Vars::loadereeY);
    assets.enqueue(artPath("Store", "StoreSpriteSheet.xml"))
        .enqueue(artPath("Store", "StoreWarningPopup.xml"))
        .load(scope(), [this] {
            drawFrame();
            startService();
        });
}

void Store::drawFrame() {
    add(image("BuyChips_BG")).at(Vars::popupBaseX, Vars::popupBaseY);
    add(button("Cross_BTN_01", "Cross_BTN_02")).at(Vars::homeBtnX, Vars::homeBtnY).onTap([this] {
        navigate("hideStore");
    });
    // The frame's art was added after the spinner and would cover it, so the spinner is raised
    // again.
    spinner_->toFront();
}

void Store::startService() {
    // The service can become ready after the player has closed the store, so the callback goes
    // through the scope's guard.
    if (app.globals.ANDROID)
        return androidBillingManager(app).start(scope().guard([this] { awaitPacks(); }));
    const InappiOS appStore(app);
    if (!appStore.storekitIsSupported())
        return app.device.alerts.show(
            scope(),
            {"Appstore Not Supported",
             "AppStore is not supported in this device. Please make sure you are on an iOS device only.",
             {{"OK", [this] { navigate("hideStore"); }}}});
    appStore.start();
    awaitPacks();
}

void Store::awaitPacks() {
    // The pack list reads baseJsonObj, so drawing waits for the flag that says it has loaded.
    poll(
        0.2, [this] { return app.globals.BASEJSON_LOADED; }, [this] { drawPacks(); });
}

void Store::drawPacks() {
    spinner_->dispose();
    add(button("Buy_Chips_BTN_01", "Buy_Chips_BTN_02")).at(Vars::buyChipsX, Vars::buyChipsY).onTap([this] {
        buy();
    });
    packs_ =
        add(make<PackList>(app, art(), app.globals.baseJsonObj.storedata[app.globals.data.displayGroup]));
}

void Store::buy() {
    const std::optional<std::string> pack = packs_->packsSelected();
    // Every tap is logged, even one without a selection, which goes down as "unselected" and
    // starts no purchase.
    logEvent("StoreBuyNowClicked", {{"packID", pack.value_or("unselected")}});
    if (!pack)
        app.device.alerts.show(scope(), {"No Pack Selected!", "Please select a Chips Pack to purchase."});
    else if (app.globals.ANDROID)
        androidBillingManager(app).makePurchase(*pack);
    else
        InappiOS(app, scope(), [this](const StoreEvent& event) {
            handleAppStore(event);
        }).makePurchase(app.settings.productPrefix + *pack);
}

// Only a completed purchase or an error is logged and shown. The other types return before the
// alert, so a cancelled purchase closes without a message.
void Store::handleAppStore(const StoreEvent& event) {
    if (event.type == StoreEvent::Type::PURCHASE_COMPLETED)
        logEvent("StoreTransactionSuccess", {{"packID", event.prod_id}});
    else if (event.type == StoreEvent::Type::PURCHASE_ERROR)
        logEvent("StoreTransactionFailed", {{"failureReason", event.message}});
    else
        return;
    app.device.alerts.show(scope(), {event.title, event.message});
}

} // namespace game
