#pragma once

#include "sounds/kit/Instruments.h"
#include "sounds/kit/Reverb.h"

#include <string_view>

namespace sounds {

/// When, how loud and where something is heard.
struct Cue {
    double at = 0; ///< seconds
    double gain = 1;
    double pan = 0; ///< from -1, left, to 1
    int times = 1;  ///< that a score or a pattern is played in a row
};

/// The desk at which a recipe layers its sound. It grows with what is added.
class Mix {
public:
    /// `step` is the time of one word of a score or one sign of a pattern, in seconds.
    explicit Mix(double step = 0.1) : step_(step) {}

    void add(const Mono& sound, Cue cue = {});

    /// Plays a score (see readScore), no two notes with quite the same force.
    void play(Instrument instrument, std::string_view score, Cue cue = {});

    /// Plays a pattern of one sign a step: "x" is a stroke, "o" a soft one, "." a rest. Spaces take no time.
    void beat(const Mono& drum, std::string_view pattern, Cue cue = {});

    /// The finished sound, exactly `seconds` long, its last quarter fading out.
    Stereo once(double seconds, Hall hall = {}) const;

    /// The finished loop: what rings on past the last step is heard at the start, so there is no seam.
    Stereo loop(int steps, Hall hall = {}) const;

private:
    double step_;
    Stereo sound_;
    Noise touch_;
};

} // namespace sounds
