#pragma once

#include "engine/ParticleSystem.h"
#include "game/core/View.h"

namespace game {

/// The sparks of a win on its way into the balance. Each burst serves one use.
class MegaWinParticle : public View {
public:
    using View::View;

    /// Sparkles at the point until `endPart`.
    void wanAnimation(Point point);
    void endPart();

    /// A trail that flies to the balance and ends there in two short bursts.
    void startAnimation(Point amount, Point balance);

private:
    Ref<ParticleSystem> particle1_;
};

} // namespace game
