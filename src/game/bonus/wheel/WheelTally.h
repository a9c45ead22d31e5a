#pragma once

#include "game/core/View.h"

namespace game {

/// The wheel's counters: the spins left, a row for each spin's win, and the total. The phone profiles lay
/// them out off the stage, but their pops pace the game there too.
class WheelTally : public View {
public:
    WheelTally(App& app, int spins);

    /// Pops the spin's row in, which takes a second, and then counts the spin off.
    void addSpin(double win, Callback then);
    /// Pops the label in; `then` runs half a second later, as the figure follows.
    void addTotal(double total, Callback then);

    int spinsLeft() const { return spins_ - spinCount_; }

private:
    /// Both are moved down by the rows before the latest.
    Tween popLabel(std::string text, double x, double y);
    Tween popFigure(double amount, double y);
    Tween popIn(const Ref<TextField>& field, double x, double y);
    void countOff();

    int spins_;
    int spinCount_ = 0;
    Ref<TextField> spinsLeft_;
};

} // namespace game
