#pragma once

namespace game {

/// The count and the mode of the free spins. They end with the room.
struct FreeSpinRun {
    /// The spins still to begin, never below 0.
    int freeSpinCount = 0;
    /// From the start button on. It outlasts the last spin, until a win shine has ended.
    bool freeSpinOn = false;

    bool goesOn() const { return freeSpinOn && freeSpinCount > 0; }

    /// Adds the whole spins that the credit buys, and tells the award with its fraction.
    double award(double scatterPay, double totalBet);
};

} // namespace game
