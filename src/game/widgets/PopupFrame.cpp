#include "game/widgets/PopupFrame.h"

#include "game/core/LobbyState.h"
#include "game/core/MenuBarState.h"
#include "game/layout/PopupsVars.h"
#include "game/layout/ProfilePopupVars.h"
#include "game/layout/SettingsPopupVars.h"

namespace game {

PopupFrame::PopupFrame(App& app, std::string title, std::string_view badge, Badge size)
    : Chained(app, popupArt(app)) {
    using Title = SettingsPopupVars;
    add(image("popup_base")).at(ProfilePopupVars::popupbaseX, ProfilePopupVars::popupbaseY);
    add(popupBadge(texture(badge), size));
    title_ = add(label(std::move(title), font::regular, Title::playerNameWidth, Title::playerNameHeight,
                       Title::playerNameSize))
                 .at(Title::playerNameX, Title::playerNameY)
                 .aligned(Align::Left)
                 .bold()
                 .outlined(0x10163A);
}

Ref<Image> popupBadge(Texture picture, PopupFrame::Badge size) {
    return make<Image>(std::move(picture))
        ->centredAt(ProfilePopupVars::popupBadgeX, ProfilePopupVars::popupBadgeY)
        .scaled(size == PopupFrame::Badge::Small ? PopupsVars::badgeScale : 1.0);
}

Art popupArt(const App& app) {
    return {&app.popups.assets, &app.lobby.assets};
}

} // namespace game
