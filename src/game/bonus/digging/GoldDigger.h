#pragma once

#include "game/bonus/MiniGameScreen.h"

namespace game {

class DigSpot;

/// The bonus game of room 8: each dig brings up the next share of the payout, whichever spot is tapped, and
/// the dig after the last share brings up the skull.
class GoldDigger : public MiniGameScreen {
public:
    explicit GoldDigger(App& app);

private:
    void start() override;
    void drawGame();
    void drawSpots();

    void diggIt(DigSpot& spot);
    void uncover(DigSpot& spot);
    void showWinPerDig(int row, double amount);
    void showGameOver();

    double winAmt_ = 0;
    std::vector<double> diggArray_;
    int diggCount_ = 0;

    /// Touchable only while a dig may start.
    Ref<Group> diggSpots_;
};

} // namespace game
