/*
 * Lends the screen's assets to its view, and purges them at disposal, after the subclass's
 * `cleanTexture` has run.
 */
#include "game/core/Screen.h"

#include "engine/Runtime.h"

namespace game {

Screen::Screen(App& app) : View(app), assets(app.runtime.loader) {
    borrow(assets);
}

void Screen::onDispose() {
    cleanTexture();
    assets.purge();
}

} // namespace game
