/*
 * Dims the view beneath, zooms the coin conversion in, and adds a cross once the zoom has ended. A
 * tap on the cross plays the zoom backwards and then disposes of the whole host.
 */
#include "game/social/ConversionHost.h"

#include "game/economy/coinChipsConversionPopup.h"
#include "game/layout/ConvertPopupVars.h"
#include "game/layout/GiftPopupVars.h"

namespace game {

namespace {

constexpr double zoomSeconds = 0.5;

} // namespace

void ConversionHost::onAddedToStage() {
    add(shim(0.5)).at(inPopup(0, 0));
    popup_ =
        add(make<coinChipsConversionPopup>(app)).at(ConvertPopupVars::globalX, ConvertPopupVars::globalY);
    tween(*popup_, zoomSeconds).from(zoomedOut()).onEnd([this] { addCross(); });
}

void ConversionHost::addCross() {
    Button& cross =
        add(button("Cross_BTN_01", "Cross_BTN_02")).at(GiftPopupVars::crossBtnX, GiftPopupVars::crossBtnY);
    cross.onTap([this, &cross] {
        // The cross goes first, so that a second tap cannot start another zoom.
        cross.dispose();
        popup_->touchable = false;
        tween(*popup_, zoomSeconds).to(zoomedOut()).onEnd([this] { dispose(); });
    });
}

// Reckoned from where the popup stands now, so call it only while the popup is at rest. One of
// 1000 by 600 at (0, 0) gives x = 700 and y = 300.
Pose ConversionHost::zoomedOut() const {
    return {.x = popup_->x + 0.7 * popup_->width(),
            .y = popup_->y + 0.5 * popup_->height(),
            .scale = 0.3,
            .alpha = 0};
}

} // namespace game
