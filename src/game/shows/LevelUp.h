#pragma once

#include "game/core/Screen.h"

namespace game {

/// Tells the player of the level just reached, over the shim that the machine has laid. Either button
/// counts the reward into the balance.
class LevelUp : public Screen {
public:
    explicit LevelUp(App& app);

private:
    void drawPopup();
    void drawTexts();
    void drawNewBet(double bet);
    void collectReward();
    void closeLevelUp();

    const int levelNo_;
};

} // namespace game
