/*
 * Sets up a progress bar at a fixed place, with the frame's picture added last so that it covers
 * the edges of the fill.
 */
#include "game/widgets/LoadingBar.h"

#include "game/layout/Slots1GamescreenVars.h"

namespace game {

LoadingBar::LoadingBar(App& app) : View(app, {&app.assets}) {
    at(Slots1GamescreenVars::loadProgressBarX, Slots1GamescreenVars::loadProgressBarY);
    bar_ = add(make<ProgressBar>(texture("RoomPreloader_frame"), texture("RoomPreloader_fill"), 3));
    // setProgress multiplies by 100 to suit this range: 0.5 becomes 50.
    bar_->setRange(1, 100);
    add(image("RoomPreloader_frame"));
}

} // namespace game
