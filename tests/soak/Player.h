#pragma once

#include "driver/Session.h"
#include "driver/Sight.h"
#include "soak/Tally.h"

namespace soak {

/// Someone who plays at random. Of the controls in reach they favour those that they have tapped least, so
/// in time they get everywhere.
class Player {
public:
    enum class Mood {
        Spinning,  ///< heads for a room, and plays there
        Exploring, ///< tries everything
        Frantic,   ///< the same, faster than the screens can follow
    };

    Player(driver::Session& session, engine::Random& random, Tally& tally)
        : session_(session), random_(random), tally_(tally) {}

    /// Does one thing, and lets a moment pass. Gives what it was.
    std::string move(Mood mood);

private:
    struct Stroke {
        engine::Point from, to;
    };

    std::string act(Mood mood);
    std::string tapControl(Mood mood);
    double appeal(const driver::Sighting& control, Mood mood);
    std::string type();
    std::string swipe(const Stroke& stroke);

    driver::Session& session_;
    engine::Random& random_;
    Tally& tally_;
    std::map<std::string, int> tapped_;
    bool inBackground_ = false;
};

} // namespace soak
