#pragma once

#include "game/lobby/RoomIcon.h"

namespace game {

/// The rooms of the catalogue, side by side in a scroller.
class RoomStrip : public View {
public:
    RoomStrip(App& app, const RoomIcon::Enter& enter);

    /// Once the player's level is known.
    void addLocks();

private:
    std::vector<Ref<RoomIcon>> roomIconArray_;
};

} // namespace game
