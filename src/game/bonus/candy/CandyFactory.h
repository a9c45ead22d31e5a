#pragma once

#include "game/bonus/MiniGameScreen.h"
#include "game/bonus/candy/CandyCalls.h"

#include <map>

namespace game {

/// The bonus game of the buddies' room: a machine calls three candies a press, until a row of the card is
/// complete in the band of the outcome.
class CandyFactory : public MiniGameScreen {
public:
    explicit CandyFactory(App& app);

private:
    void start() override;
    void setupCard(MiniGameOutcome outcome);
    void drawCard(const CandyCard& card);
    void addPatternButtons();
    void setupPrize();

    void startNumberCall();
    void numberRollout();
    void checkMatch(Image& called, int number);
    void showGameSummary();

    Ref<Image> candy(int number) const;

    double winAmt_ = 0;
    Lineup calls_;
    int callCount_ = 0, lastCall_ = 0;
    /// Where each number of the card lies.
    std::map<int, Point> candyOnCard_;

    Ref<StartButton> candyButton_;
    Ref<Image> arrow_;
};

} // namespace game
