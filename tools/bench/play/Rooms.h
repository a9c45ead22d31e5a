#pragma once

#include "game/core/App.h"
#include "game/core/GlobalVars.h"
#include "game/core/LobbyState.h"

namespace bench {

/// Those that the player may enter.
inline std::vector<game::RoomInfo> openRooms(game::App& app) {
    std::vector<game::RoomInfo> rooms = app.lobby.catalogue.roomArray;
    std::erase_if(rooms,
                  [&](const game::RoomInfo& room) { return !room.opensAt(app.globals.CURRENT_LEVEL); });
    return rooms;
}

/// As the room's icon does after its bounce, wherever the strip stands.
inline void enter(game::App& app, const game::RoomInfo& room) {
    app.globals.ROOM_ID = room.name;
    app.globals.ROOM_NO = room.id;
    app.navigate("play");
}

} // namespace bench
