/*
 * Zooms the settings popup in over a dimmed room, and out again before disposing the whole view.
 */
#include "game/slots/RoomSettings.h"

#include "game/layout/Slots1GamescreenVars.h"
#include "game/lobby/PopupZoom.h"
#include "game/lobby/SettingsPopup.h"

namespace game {

namespace {

constexpr Point origin{Slots1GamescreenVars::settingPopupX, Slots1GamescreenVars::settingPopupY};

} // namespace

RoomSettings::RoomSettings(App& app, Art art) : View(app, std::move(art)) {
    add(shim(0.3));
    settings_ = add(make<SettingsPopup>(app)).at(origin);
    // The cross comes after the zoom, so closing cannot begin while the opening still runs.
    tween(*settings_, zoomSeconds).from(zoomedOut(origin)).onEnd([this] {
        closeSettingsBtn_ = add(button("Cross_BTN_01", "Cross_BTN_02"))
                                .at(PopupsVars::closeBtnX, PopupsVars::closeBtnY)
                                .onTap([this] { hideSettings(); });
    });
}

void RoomSettings::hideSettings() {
    playClick();
    // Removed at once, so that a second tap cannot start another closing.
    closeSettingsBtn_->dispose();
    settings_->touchable = false;
    tween(*settings_, zoomSeconds).to(zoomedOut(origin, 0.05)).onEnd([this] { dispose(); });
}

} // namespace game
