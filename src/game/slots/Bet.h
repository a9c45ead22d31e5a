#pragma once

#include <string_view>
#include <vector>

namespace game {

/// The first room has ten lines, every other one twenty.
int linesOfRoom(std::string_view roomNo);

/// What the player has chosen to stake. Both steppers wrap.
class Bet {
public:
    /// Starts on all lines and the third step, or the top one where there are fewer.
    Bet(int maxPaylines, std::vector<double> betpLine);

    int maxPaylines() const { return maxPaylines_; }
    int lines() const { return lines_; }
    int step() const { return step_; }
    /// 0 when the player's level offers no step.
    double perLine() const;
    double total() const { return perLine() * lines_; }

    void setLines(int lines);
    void stepBet(int by);
    /// All lines at the top step.
    Bet maximum() const;
    /// Keeps the place of the step in use.
    void setSteps(std::vector<double> betpLine);

private:
    int topStep() const;

    int maxPaylines_, lines_;
    std::vector<double> betpLine_;
    int step_ = 2;
};

} // namespace game
