/*
 * Shows progress through a level, with a slightly enlarged frame laid over the bar.
 */
#include "game/widgets/XpBar.h"

#include "game/layout/LobbyScreenVars.h"

namespace game {

XpBar::XpBar(App& app) : Chained(app, {&app.lobby.assets}) {
    add(image("ProgressBar_Base_Lobby"));
    bar_ =
        add(make<ProgressBar>(texture("ProgressBar_Frame_Lobby"), texture("ProgressBar_ColorBar_Lobby"), 3));
    add(image("ProgressBar_Frame_Lobby")).at(0, -LobbyScreenVars::progressFrameOffsetY).scaled(1.01, 1.04);
}

void XpBar::show(const XpProgress& progress) {
    // The value is in the units of this range, not a fraction: 150 between 100 and 200 is halfway.
    bar_->setRange(progress.minimum, progress.maximum);
    bar_->setValue(progress.value);
}

} // namespace game
