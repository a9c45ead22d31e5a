#pragma once

#include <vector>

namespace engine {

/// Scrolled content along its axis: units, and units a second.
struct Motion {
    double offset = 0, velocity = 0;
};

/// The motion some seconds on, with no finger down: it slows within [0, limit], springs back from
/// outside, and ends with a velocity of exactly 0.
Motion coasted(Motion motion, double limit, double seconds);

/// The offset for a finger that has pulled this far: past either end it gives ever less, and never as
/// much as the window's length.
double stretched(double pull, double limit, double window);
/// The pull that gives this offset.
double unstretched(double offset, double limit, double window);

/// The speed of a finger over its last tenth of a second, so one that paused before lifting has none.
class Speedometer {
public:
    void restart(double position);
    void moveTo(double position) { position_ = position; }
    void advance(double seconds);

    double position() const { return position_; }
    double velocity() const;

private:
    struct Sample {
        double position, age;
    };

    double position_ = 0;
    std::vector<Sample> samples_;
};

} // namespace engine
