/*
 * Runs the particles of a win. A burst from wanAnimation stays in `particle1_` until endPart;
 * startAnimation takes the same burst, moves its emitter and then replaces it with two that
 * dispose of themselves.
 */
#include "game/widgets/MegaWinParticle.h"

#include "game/core/Assets.h"

namespace game {

void MegaWinParticle::wanAnimation(Point point) {
    particle1_ = add(app.embedded.particles("megaStart", "megaWinParticle")).emitAt(point).start();
}

void MegaWinParticle::endPart() {
    if (particle1_)
        particle1_->dispose();
}

void MegaWinParticle::startAnimation(Point amount, Point balance) {
    wanAnimation(amount);
    // `way` is the share of the straight path covered: from x 100 to x 300, a `way` of 0.5 puts
    // the emitter at 200.
    tween(0.3)
        .number(0, 1, [=, this](double way) { particle1_->emitter = amount + (balance - amount) * way; })
        .onEnd([=, this] {
            endPart();
            add(app.embedded.particles("megaEnd", "XPParticle")).emitAt(balance).start(0.2).disposeAtEnd();
            add(app.embedded.particles("megaMid", "megaWinParticle"))
                .emitAt(balance)
                .start(0.2)
                .disposeAtEnd();
        });
}

} // namespace game
