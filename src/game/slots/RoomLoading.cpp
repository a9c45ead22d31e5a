/*
 * Stacks an opaque ground, the sparks if wanted, the room's picture and the bar, each over the one
 * before, with art from the app's own store.
 */
#include "game/slots/RoomLoading.h"

#include "game/core/Assets.h"
#include "game/core/GlobalVars.h"
#include "game/layout/Slots1GamescreenVars.h"

namespace game {

RoomLoading::RoomLoading(App& app, bool sparks) : View(app, {&app.assets}) {
    const Point centre{Slots1GamescreenVars::loaderX, Slots1GamescreenVars::loaderY};
    add(shim(1));
    if (sparks)
        add(app.embedded.particles("preloadPart", "megaWinParticle")).emitAt(centre).start();
    add(image(app.globals.ROOM_ID)).centredAt(centre);
    bar_ = add(make<LoadingBar>(app));
}

} // namespace game
