/*
 * Lays out one icon for each room of the catalogue inside a horizontal scroller, and keeps them so
 * that addLocks() can reach them later.
 */
#include "game/lobby/RoomStrip.h"

#include "engine/Scroller.h"
#include "game/core/LobbyState.h"
#include "game/layout/LobbyScreenVars.h"

#include <cmath>
#include <set>

namespace game {

using Vars = LobbyScreenVars;

RoomStrip::RoomStrip(App& app, const RoomIcon::Enter& enter) : View(app) {
    Group& strip =
        add(make<Scroller>(Axis::Horizontal, Vars::roomTabBoundWidth, Vars::roomTabHeight)).content();
    std::set<std::string> taken;
    int beyond = 0;
    for (RoomInfo room : app.lobby.catalogue.roomArray) {
        // A room without a place of its own lines up behind the last place.
        const bool placed =
            !std::isnan(Vars::iconRoomX(room.lobby_pos_id)) && taken.insert(room.lobby_pos_id).second;
        if (!placed)
            room.lobby_pos_id = "7";
        RoomIcon& icon = strip.add(make<RoomIcon>(app, room, enter));
        // Icons place themselves by ID, so this is only an extra shift. If two rooms claim "3",
        // the second goes one pitch behind place "7", and the next misplaced room two.
        icon.x = placed ? 0 : ++beyond * Vars::roomPitch;
        roomIconArray_.emplace_back(icon);
    }
}

void RoomStrip::addLocks() {
    for (const auto& icon : roomIconArray_)
        icon->addLock();
}

} // namespace game
