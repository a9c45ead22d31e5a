#pragma once

#include "game/core/App.h"
#include "game/slots/RoomKind.h"

namespace game {

/// Loads the art and the sounds of the room being played into the current machine's store, and registers
/// the sounds in place of an earlier room's before `done` runs.
void loadRoomAssets(App& app, const Scope& scope, const RoomSkin& skin, Callback done,
                    std::function<void(double)> progress);

/// Turns `MEGAWIN_ASSETS` on when the art is in.
void loadMegaWin(App& app, const Scope& scope, Callback done);

/// Frees both, and abandons their loads. The sounds stay registered.
void freeRoomAssets(App& app);

} // namespace game
