/*
 * Builds one menu bar button from a pair of textures and a locale text, and keeps its lit state in
 * the button's own `enabled` flag. The owner lights and unlights it, and may add a badge that
 * watches the shared gift count.
 */
#include "game/lobby/MenuButton.h"

#include "engine/Shapes.h"
#include "game/core/LobbyState.h"
#include "game/core/MenuBarState.h"
#include "game/core/TextParser.h"
#include "game/layout/LobbyScreenVars.h"
#include "game/layout/PopupsVars.h"

namespace game {

MenuButton::MenuButton(App& app, const Look& look, Node& captions)
    : View(app, {&app.lobby.assets}),
      up_(texture(look.picture + "_01")),
      down_(texture(look.picture + "_02")) {
    button_ = add(make<Button>(up_, down_)).at(look.x, LobbyScreenVars::barButtonY);
    // The caption goes into the shared layer and not into this view, so its position is counted
    // from that layer.
    caption_ = captions
                   .add(label(app.texts.getTextMessage(look.caption), font::bold, PopupsVars::barTxtWidth,
                              PopupsVars::barTxtHeight, LobbyScreenVars::barTxtSize))
                   .at(look.captionX, LobbyScreenVars::barTxtY);
    setLit(false);
}

MenuButton& MenuButton::onTap(Callback handler) {
    button_->onTap([this, handler] {
        playClick();
        handler();
    });
    return *this;
}

void MenuButton::setLit(bool lit) {
    // lit() reads this flag back, so nothing else may switch the button off.
    button_->enabled = !lit;
    button_->setTextures(lit ? down_ : up_, down_);
    caption_->colored(lit ? 0xFFFFFF : 0x5AA2DC);
}

void MenuButton::addGiftsCount() {
    constexpr double radius = 15, fontSize = 25;
    Group& badge = button_->add(make<Group>());
    badge.add(make<RoundedShape>(2 * radius, 2 * radius, radius, 0xB21F1F))
        .centredAt(PopupsVars::shapeX, PopupsVars::shapeY);
    TextField& giftLenTxt = badge.add(label("", font::bold, 2 * radius, 2 * radius, fontSize))
                                .at(PopupsVars::giftLenTxtX, PopupsVars::giftLenTxtY)
                                .bold();
    // The handler holds plain references to the badge and its text, so the watch is bound to the
    // badge's own scope.
    app.popups.giftLen.watch(badge.scope(), [&badge, &giftLenTxt](int count) {
        badge.visible = count > 0;
        giftLenTxt.setText(std::to_string(count));
    });
}

} // namespace game
