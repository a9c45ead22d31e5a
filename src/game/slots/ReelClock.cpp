#include "game/slots/ReelClock.h"

#include "game/layout/Slots1GamescreenVars.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using Vars = Slots1GamescreenVars;

struct Loop {
    int symbols;
    double slowSeconds, fastSeconds;
};

constexpr Loop loops[] = {{18, 3.2, 1.2}, {23, 3.5, 1.5}, {26, 3.8, 1.8}, {28, 4.1, 2.1}, {29, 4.4, 2.4}};
constexpr double accelerationTime = 0.1;
/// An order up to this time leaves the reels their first fast loop, and no more.
constexpr double promptOrder = 1;

double loopLength(int reel) {
    return loops[reel].symbols * Vars::distanceBWreels - Vars::iphoneReelOffset - Vars::reelColY;
}

/// The travel of a reel that is never stopped.
double freeTravel(int reel, double time) {
    const double slow = std::min(time, accelerationTime);
    return loopLength(reel) * (slow / loops[reel].slowSeconds + (time - slow) / loops[reel].fastSeconds);
}

/// The share of its way that a settling reel has still to go: a back-out ease, far gentler than the tweens'.
double unsettled(double seconds) {
    constexpr double overshoot = 0.2;
    const double left = std::min(seconds / ReelClock::settleSeconds, 1.0) - 1;
    return -left * left * ((overshoot + 1) * left + overshoot);
}

} // namespace

int ReelClock::columnLength(int reel) {
    return loops[reel].symbols;
}

double ReelClock::travel(int reel, double time) const {
    return travelFromRest(reel, time) + offsets_[reel] * unsettled(time);
}

double ReelClock::landingTime(int reel) const {
    const Loop& loop = loops[reel];
    return accelerationTime + loop.fastSeconds * (1 - accelerationTime / loop.slowSeconds) + delay();
}

int ReelClock::landingPitches(int reel) const {
    // The result lies one symbol below the column's top, and further up by what has run by meanwhile.
    const double overrun = loopLength(reel) * delay() / loops[reel].fastSeconds;
    return loops[reel].symbols - 4 + static_cast<int>(std::ceil(overrun / Vars::distanceBWreels));
}

double ReelClock::travelFromRest(int reel, double time) const {
    if (!stopOrder_)
        return freeTravel(reel, time);
    const double aimed = reel == 0 ? std::max(*stopOrder_, accelerationTime) : landingTime(reel - 1);
    if (time <= aimed)
        return freeTravel(reel, time);

    const double landed = landingTime(reel);
    const double rest = landingPitches(reel) * Vars::distanceBWreels;
    if (time < landed)
        return std::lerp(freeTravel(reel, aimed), rest + Vars::bounceWheels,
                         (time - aimed) / (landed - aimed));
    return rest + Vars::bounceWheels * unsettled(time - landed);
}

double ReelClock::delay() const {
    return std::max(*stopOrder_ - promptOrder, 0.0);
}

} // namespace game
