/*
 * Spins a picture evenly and without end, one full turn in 40 seconds.
 */
#include "game/widgets/LoadingRing.h"

#include "game/core/Assets.h"
#include "game/layout/Slots1GamescreenVars.h"

namespace game {

LoadingRing::LoadingRing(App& app) : View(app) {
    at(Slots1GamescreenVars::screenMiddleX, Slots1GamescreenVars::screenMiddleY).untouchable();
    // Centred on the view's origin, so that it turns in place.
    Image& ring = add(make<Image>(app.embedded.getTexture("Loading"))).centredAt(0, 0);
    tween(ring, 40).by({.rotation = 360}).ease(Ease::Linear).repeat(Tween::endless);
}

} // namespace game
