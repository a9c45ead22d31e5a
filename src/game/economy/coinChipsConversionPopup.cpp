/*
 * Shows the coin balance and sends all of it to the server for conversion into chips. The amount
 * leaves the shared balance before the call and comes back if the call fails. The callbacks hold
 * the app and the text fields rather than the popup, so an answer can arrive after it has closed.
 * A separate switch stores whether coins are converted automatically.
 */
#include "game/economy/coinChipsConversionPopup.h"

#include "game/core/Balance.h"
#include "game/core/GlobalVars.h"
#include "game/core/Lmc.h"
#include "game/core/MenuBarState.h"
#include "game/core/Numbers.h"
#include "game/core/Paths.h"
#include "game/layout/ConvertPopupVars.h"
#include "game/widgets/CheckBox.h"
#include "game/widgets/NumberAnimation.h"

namespace game {

using Vars = ConvertPopupVars;

coinChipsConversionPopup::coinChipsConversionPopup(App& app)
    : Screen(app), coinsShown_(app.globals.COINS_BLC) {
    borrow(app.popups.assets);
}

void coinChipsConversionPopup::onAddedToStage() {
    // The text fields and the button are unset until drawPopup() has run. convertCoins() needs
    // them, and its only way in is the button made there.
    assets.enqueue(artPath("ConversionPopup", "PopupAssetsConvert.xml")).load(scope(), [this] {
        drawPopup();
    });
}

void coinChipsConversionPopup::drawPopup() {
    add(image("Converter_BG")).at(Vars::popupBaseX, Vars::popupBaseY);
    add(label("Convert Coins to Chips. " + decimal(app.globals.COINSTOCHIPS_RATIO) + " Coins = 1 Chip",
              font::regular, Vars::convertMessageTxtWidth, Vars::convertMessageTxtHeight,
              Vars::convertMessageTxtSize))
        .at(Vars::convertMessageTxtX, Vars::convertMessageTxtY)
        .colored(0x000000);
    // This is the balance from when the popup was made, while convertCoins() sends the current
    // one. Made at 500 coins with 20 more arriving since, the popup shows 500 and sends 520.
    coinBlcTxt_ = add(label(decimal(coinsShown_), font::regular, Vars::coinBlcTxtWidth,
                            Vars::coinBlcTxtHeight, Vars::coinBlcTxtSize))
                      .at(Vars::coinBlcTxtX, Vars::coinBlcTxtY);
    chipsBlsTxt_ =
        add(label("0", font::regular, Vars::chipsBlsTxtWidth, Vars::chipsBlsTxtHeight, Vars::chipsBlsTxtSize))
            .at(Vars::chipsBlsTxtX, Vars::chipsBlsTxtY);
    convertBtn_ = add(button("ConvertPop_BTN_01", "ConvertPop_BTN_02"))
                      .at(Vars::convertBtnX, Vars::convertBtnY)
                      .onTap([this] { convertCoins(); });
    add(label("Convert Now", font::regular, Vars::convertBtnTxtWidth, Vars::convertBtnTxtHeight,
              Vars::convertBtnTxtSize))
        .at(Vars::convertBtnTxtX, Vars::convertBtnTxtY)
        .colored(0x660000);
    drawSwitch();
}

void coinChipsConversionPopup::drawSwitch() {
    // The shared setting changes at once, without waiting for the server, which is told 1 for on
    // and 0 for off.
    const auto store = [this](bool on) {
        app.globals.COINSTOCHIPS_AUTO_CONVERT = on;
        Lmc(app, app.login)
            .inTurn(app.popups.coinRequests)
            .makeCall("Progress.covtConsStats", {{"status", on ? 1 : 0}});
    };
    // An unset value is drawn like off, but its box is disabled below.
    const std::optional<bool> autoConvert = app.globals.COINSTOCHIPS_AUTO_CONVERT;
    CheckBox& box = add(make<CheckBox>(texture("CheckBox"), texture("CheckBox_selected"),
                                       autoConvert.value_or(false), store, texture("CheckBox")))
                        .at(Vars::checkBoxX, Vars::checkBoxY)
                        .sized(Vars::checkBoxSize, Vars::checkBoxSize);
    // A switch that is neither on nor off is not the player's to turn.
    box.enabled = autoConvert.has_value();
    add(label("Convert Coins automatically to Chips.", font::regular, Vars::checkBoxLblWidth,
              Vars::checkBoxLblHeight, Vars::checkBoxLblSize))
        .at(Vars::checkBoxLblX, Vars::checkBoxLblY)
        .colored(0x33FFFF)
        .aligned(Align::Left);
}

void coinChipsConversionPopup::convertCoins() {
    // Nothing here enables the button again, so each popup converts at most once.
    convertBtn_->enabled = false;
    // The coins on their way are off the balance, so that a popup opened meanwhile can't send them again.
    const double sent = app.globals.COINS_BLC;
    app.globals.COINS_BLC -= sent;
    const auto handleCoinsToChips = [&app = app, shown = coinsShown_, coinsText = coinBlcTxt_,
                                     chipsText = chipsBlsTxt_](const Field& answer) {
        const double chips = answer["chips"].amount();
        // The coin display is refreshed before the check below, so this also happens when the
        // answer brings no chips.
        showCoins(app);
        if (chips <= 0)
            return;
        make<NumberAnimation>(app)->scoreAnimationIncreaseScore(chips, chipsText);
        make<NumberAnimation>(app)->scoreAnimationDecreaseScore(shown, coinsText);
    };
    // Both failure handlers add the amount instead of restoring the old balance. With 300 coins
    // sent and 20 received meanwhile, the balance goes from 20 to 320, and the 20 are not lost.
    Lmc(app, app.login)
        .on(LmcUserEvent::LMC_COINSTOCHIPS, handleCoinsToChips)
        .onNoResult([&app = app, sent] { app.globals.COINS_BLC += sent; })
        .onConnectionLost([&app = app, sent] {
            app.globals.COINS_BLC += sent;
            showConnectionLost(app);
        })
        .makeCall("Progress.covtConsToChps", {{"coins", sent}});
}

} // namespace game
