/*
 * Shows a popup that sends the player to the store. The shim fades in first, and only when it is
 * done is the popup filled and faded in over it. The popup's group exists from construction, so
 * fadeOut() has a target even before that. When its fade ends, the whole screen is disposed of,
 * shim included.
 */
#include "game/economy/OutOfChips.h"

#include "game/core/GlobalVars.h"
#include "game/core/MenuBarState.h"
#include "game/core/Numbers.h"
#include "game/layout/OutOfChipsVars.h"

namespace game {

namespace {

using Vars = OutOfChipsVars;

constexpr double fadeSeconds = 0.5;

} // namespace

OutOfChips::OutOfChips(App& app) : Screen(app) {
    borrow(app.popups.assets);
}

void OutOfChips::onAddedToStage() {
    // Half a second for the shim and half for the popup, so all is in view after one second.
    tween(add(shim(0.8)), fadeSeconds).from({.alpha = 0}).onEnd([this] {
        ourOfChips();
        tween(*popup_, fadeSeconds).from({.alpha = 0});
    });
}

void OutOfChips::fadeOut() {
    tween(*popup_, fadeSeconds).from({.alpha = 1}).to({.alpha = 0}).onEnd([this] { dispose(); });
}

void OutOfChips::ourOfChips() {
    Group& popup = add(popup_).at(Vars::globalX, Vars::globalY);
    popup.add(image("GetChips_PopUp_BG")).at(Vars::popupBodyX, Vars::popupBodyY);
    popup.add(button("BuyNow_BTN_01", "BuyNow_BTN_02")).at(Vars::buyNowX, Vars::buyNowY).onTap([this] {
        // Both requests bubble up from this view, so whatever answers the first must leave it in
        // place until the second is raised.
        navigate("hideOutOfChips");
        navigate("store");
    });
    popup.add(button("Cross_BTN")).at(Vars::closeX, Vars::closeY).onTap([this] {
        navigate("hideOutOfChips");
    });
    popup.add(image("Free_Tag")).at(Vars::offerBaseX, Vars::offerBaseY);
    // Comes last, because later children are drawn over earlier ones and the texts belong on top
    // of the pictures.
    drawTexts();
}

void OutOfChips::drawTexts() {
    popup_
        ->add(label("Get More Chips", font::impact, Vars::popupTitleWidth, Vars::popupTitleHeight,
                    Vars::popupTitleSize))
        .at(Vars::popupTitleX, Vars::popupTitleY);
    popup_
        ->add(label(decimal(app.globals.data.STOREDISCOUNT) + "%", font::impact, Vars::offerAmtWidth,
                    Vars::offerAmtHeight, Vars::offerAmtSize))
        .at(Vars::offerAmtX, Vars::offerAmtY);
    popup_->add(label("Off", font::impact, Vars::freeTxtWidth, Vars::freeTxtHeight, Vars::freeTxtSize))
        .at(Vars::freeTxtX, Vars::freeTxtY);
    popup_
        ->add(
            label("You are running low on chips\n Visit store now to get great \n discounts on Chips Packs!",
                  font::bold, Vars::popupMsgWidth, Vars::popupMsgHeight, Vars::popupMsgSize))
        .at(Vars::popupMsgX, Vars::popupMsgY)
        .colored(0x693E09);
}

} // namespace game
