/*
 * Keeps the chosen lines and bet step within range, also when the list of steps changes or is
 * empty.
 */
#include "game/slots/Bet.h"

#include "game/slots/Wrapped.h"

#include <algorithm>

namespace game {

int linesOfRoom(std::string_view roomNo) {
    return roomNo == "1" ? 10 : 20;
}

Bet::Bet(int maxPaylines, std::vector<double> betpLine) : maxPaylines_(maxPaylines), lines_(maxPaylines) {
    setSteps(std::move(betpLine));
}

double Bet::perLine() const {
    return betpLine_.empty() ? 0 : betpLine_[step_];
}

void Bet::setLines(int lines) {
    // Lines count from 1 but wrap from 0: with 20 lines, 21 becomes 1 and 0 becomes 20.
    lines_ = wrapped(lines - 1, maxPaylines_) + 1;
}

void Bet::stepBet(int by) {
    step_ = wrapped(step_ + by, topStep() + 1);
}

Bet Bet::maximum() const {
    Bet most = *this;
    most.lines_ = maxPaylines_;
    most.step_ = topStep();
    return most;
}

void Bet::setSteps(std::vector<double> betpLine) {
    betpLine_ = std::move(betpLine);
    step_ = std::min(step_, topStep());
}

int Bet::topStep() const {
    // An empty list gives 0 rather than -1, which keeps stepBet's range at one.
    return std::max(static_cast<int>(betpLine_.size()) - 1, 0);
}

} // namespace game
