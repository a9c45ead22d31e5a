#pragma once

#include "game/core/Screen.h"

namespace game {

/// Announces the room that the last level-up opened, and offers to go there at once.
class RoomUnlocked : public Screen {
public:
    explicit RoomUnlocked(App& app);

private:
    void drawPopup();
    void playNow();
};

} // namespace game
