#pragma once

#include "game/bonus/MiniGameScreen.h"
#include "game/bonus/Plays.h"

namespace game {

class Wheel;
class WheelTally;

/// The bonus game of room 1: up to three spins of a wheel that rests on a segment of the colour paid.
class FortuneWheel : public MiniGameScreen {
public:
    explicit FortuneWheel(App& app);

private:
    void start() override;
    void createWheel();
    void drawTexts();

    void resetWeel();
    void spinNow();
    void showWin(double winAmt);
    void showTotal();
    void removeFortuneWheel();

    const Plays plays_;
    double totalAmt_ = 0;

    Ref<Wheel> wheel_;
    Ref<WheelTally> tally_;
    Ref<TextField> winTxt_;
    Ref<StartButton> spinBtn_;
};

} // namespace game
