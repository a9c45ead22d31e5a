#pragma once

#include "game/bonus/MiniGameOutcome.h"
#include "game/core/View.h"

namespace game {

/// A film strip that holds the seven zombies three times over, each above its prize. Only its x moves.
class ZombieReel : public View {
public:
    ZombieReel(App& app, Art art, double wager);

    /// Runs to the right until it is stopped.
    void animateReel();
    /// Overshoots, and settles with the outcome's zombie on the mark.
    void stopOn(MiniGameOutcome outcome, Callback atRest);

private:
    void reelStopped(MiniGameOutcome outcome, Callback atRest);

    double spinStart_ = 0;
};

} // namespace game
