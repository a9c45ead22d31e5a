/*
 * Draws the ground of the menu bar's popups, stacking the base, the badge and the title in that
 * order. The free functions share the same measures and art with views that are not frames
 * themselves, as SocialView does.
 */
#include "game/widgets/PopupFrame.h"

#include "game/core/LobbyState.h"
#include "game/core/MenuBarState.h"
#include "game/layout/PopupsVars.h"
#include "game/layout/ProfilePopupVars.h"

namespace game {

using Vars = FriendsPopupVars;

PopupFrame::PopupFrame(App& app, std::string title, std::string_view badge, Badge size)
    : Chained(app, popupArt(app)) {
    add(image("popup_base")).at(Vars::popupbaseX, Vars::popupbaseY);
    add(popupBadge(texture(badge), size));
    title_ = add(label(std::move(title), font::regular, Vars::playerNameWidth, Vars::playerNameHeight,
                       Vars::playerNameSize))
                 .at(Vars::playerNameX, Vars::playerNameY)
                 .aligned(Align::Left)
                 .bold()
                 .outlined(0x10163A);
}

Ref<Image> popupBadge(Texture picture, PopupFrame::Badge size) {
    Ref<Image> badge = make<Image>(std::move(picture));
    badge->at(Vars::popupBadgeX, Vars::popupBadgeY).scaled(PopupsVars::badgeScale);
    // The centre is read while the badge is still small, and only then does the scale become 1, so
    // the picture grows about that centre and not from its corner.
    if (size == PopupFrame::Badge::FullSize)
        badge->centredAt(badge->bounds().centre()).scaled(1);
    return badge;
}

// With the popup's corner at x 100, a stage x of 250 becomes 150.
Point inPopup(double stageX, double stageY) {
    return {stageX - ProfilePopupVars::popupX, stageY - ProfilePopupVars::popupY};
}

Art popupArt(const App& app) {
    // These are pointers into the app, which must outlive whatever uses them.
    return {&app.popups.assets, &app.lobby.assets};
}

} // namespace game
