#pragma once

#include "game/bonus/MiniGameScreen.h"
#include "game/bonus/Plays.h"

namespace game {

class PinballField;
class PinballPump;

/// The bonus game of room 2: up to three balls, each of which flies the fixed path of the colour paid.
class VozizEdirive2 : public MiniGameScreen {
public:
    explicit VozizEdirive2(App& app);

private:
    void start() override;
    void drawField();
    void showTotal();

    void resetCannon();
    void cannonLit();
    void addBlowParticle();
    void ballPotted(double winAmt);
    void chechIfDrawExists();
    void removeVozizEdirive();

    const Plays plays_;
    double totalWinAmt_ = 0;

    Ref<PinballField> field_;
    Ref<PinballPump> pump_;
    Ref<StartButton> cannon_;
    Ref<TextField> totalWinTxt_;
    Timer hitTest_;
};

} // namespace game
