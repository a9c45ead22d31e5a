#pragma once

#include "game/core/MachineConfig.h"

#include <optional>

namespace game {

/// The motion of one spin: how far each reel has run down at any time. Times are seconds since the reels
/// started. They run slowly for a moment, then fast until the stop order; from the left each then runs
/// past its place and settles back. A reel never jumps, however early or late the order comes.
class ReelClock {
public:
    static constexpr double settleSeconds = 0.4;

    /// How far below its rest each reel stands at the start.
    using Offsets = std::array<double, reelCount>;

    /// An offset settles away while the reel gathers speed, and changes neither its landing nor its time.
    explicit ReelClock(const Offsets& offsets = {}) : offsets_(offsets) {}

    /// The symbols in a reel's column, which set the length of its loop.
    static int columnLength(int reel);

    void orderStop(double time) { stopOrder_ = time; }
    bool stopOrdered() const { return stopOrder_.has_value(); }

    /// In stage units.
    double travel(int reel, double time) const;

    /// These two hold once the stop has been ordered: when the reel turns at the end of its overshoot, and
    /// by how many symbols it will have moved on when it is at rest.
    double landingTime(int reel) const;
    int landingPitches(int reel) const;

private:
    double travelFromRest(int reel, double time) const;
    /// By how much a late order has put off every landing.
    double delay() const;

    Offsets offsets_;
    std::optional<double> stopOrder_;
};

} // namespace game
