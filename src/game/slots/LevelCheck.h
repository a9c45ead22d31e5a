#pragma once

#include "game/core/View.h"

namespace game {

/// Raises the player's level when their XP has reached its end, and dims the machine meanwhile. The
/// answer outlives the room: without a machine to open the popup, the reward is credited at once.
class LevelCheck : public View {
public:
    /// `onRaised` runs when the answer is in, and is told whether the level has brought a bet step.
    LevelCheck(App& app, std::function<void(bool newBetStep)> onRaised)
        : View(app), onRaised_(std::move(onRaised)) {}

    /// One level at a time, and none while the last one is unanswered.
    void checkForLevelUp();
    void removeShim() { disposeChildren(); }

private:
    void levelUP();
    /// Tells the number of the last of them, or 0.
    int unlockRooms();

    std::function<void(bool)> onRaised_;
};

} // namespace game
