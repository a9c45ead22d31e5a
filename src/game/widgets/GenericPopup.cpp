/*
 * Draws a message box and lets its button close it. The constructor only places the view, so
 * nothing shows until drawPopup, which is meant for one call: a second would add its pieces over
 * the first.
 */
#include "game/widgets/GenericPopup.h"

#include "game/core/MenuBarState.h"
#include "game/layout/GenericPopupVars.h"

namespace game {

using Vars = GenericPopupVars;

GenericPopup::GenericPopup(App& app) : View(app, {&app.popups.assets}) {
    at(Vars::globalX, Vars::globalY);
}

void GenericPopup::drawPopup(const std::string& header, const std::string& message, Callback onOk) {
    add(shim(0.6));
    add(image("Gen_Popup_BG")).at(Vars::popupBaseX, Vars::popupBaseY);
    add(label(header, font::impact, Vars::headerTxtWidth, Vars::headerTxtHeight, Vars::headerTxtSize))
        .at(Vars::headerTxtX, Vars::headerTxtY)
        .colored(0xFFFF99);
    add(label(message, font::bold, Vars::messageTxtWidth, Vars::messageTxtHeight, Vars::messageTxtSize))
        .at(Vars::messageTxtX, Vars::messageTxtY);
    add(button("OK_01", "OK_02")).at(Vars::okButtonX, Vars::okButtonY).onTap([this, onOk] {
        // The box is disposed before `onOk` runs, so the callback must not count on it. An empty
        // callback is skipped.
        dispose();
        if (onOk)
            onOk();
    });
}

} // namespace game
