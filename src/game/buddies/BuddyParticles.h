#pragma once

#include "game/core/App.h"
#include "game/core/Assets.h"
#include "game/layout/Slots1GamescreenVars.h"
#include "game/layout/VaDizUvozeVars.h"

namespace game {

/// The stars that drift over the room and over its picker for as long as `host` lasts.
inline void buddyPartAnim(App& app, Node& host, const std::string& configuration) {
    host.add(app.embedded.particles(configuration, "ReelStopParticle"))
        .emitAt(Slots1GamescreenVars::particleStartX, VaDizUvozeVars::particleStartY)
        .start();
}

} // namespace game
