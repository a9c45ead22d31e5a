#pragma once

#include "game/bonus/MiniGameScreen.h"
#include "game/bonus/Plays.h"

namespace game {

class ZombieReel;

/// The bonus game of room 10: three spins of a one-row reel. The zombies and the spin button are the
/// room's own art.
class RarevuZira : public MiniGameScreen {
public:
    explicit RarevuZira(App& app);

private:
    void start() override;
    void drawGame();

    void startSpin();
    void showSpinLeft();
    void showWin(double winAmt);

    const Plays plays_;
    int betCount_ = 0;
    double totalAmt_ = 0;

    Ref<StartButton> spinBtn_;
    Ref<TextField> totalWin_, winPerSpin_;
    Ref<ZombieReel> reel_;
};

} // namespace game
