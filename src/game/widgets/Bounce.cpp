/*
 * Tweens a node from a shrunken start back to the state that it has at the call.
 */
#include "game/widgets/Bounce.h"

namespace game {

Tween bounce(App& app, Node& node, double alpha, double seconds) {
    // A node 100 wide starts 90 wide, so it is moved in by 5, half of the loss.
    return app.clock.tween(node.scope(), node, seconds)
        .from({.x = node.x + node.width() * 0.05,
               .y = node.y + node.height() * 0.05,
               .scaleX = node.scaleX * 0.9,
               .scaleY = node.scaleY * 0.9,
               .alpha = alpha})
        .ease(Ease::BounceOut);
}

} // namespace game
