/*
 * Plays the short scenes of one digging place: a tap is handed to the owner, which first has the
 * hole opened and then asks for either the chest or the skull. Each scene is a chain of tweens
 * whose end runs the owner's callback. The size of the cross, taken at construction, places what
 * comes up later.
 */
#include "game/bonus/digging/DigSpot.h"

#include "game/core/Assets.h"
#include "game/core/Numbers.h"
#include "game/layout/GoldDiggerVars.h"

namespace game {

namespace {

using Vars = GoldDiggerVars;

constexpr Color pointsColor = 0x3A1604, pointsOutline = 0xFFFDE8;

} // namespace

DigSpot::DigSpot(App& app, Art art, std::function<void(DigSpot&)> onTap)
    : Chained<DigSpot, View>(app, std::move(art)) {
    mark_ = add(button("xMark")).onTap([this, onTap = std::move(onTap)] { onTap(*this); });
    // Kept because the cross is disposed of when the hole opens, while the smoke, chest and skull
    // still need its size.
    area_ = mark_->bounds();
}

void DigSpot::showDiggAnim(Callback onDug) {
    touchable = false;
    mark_->dispose();
    // What comes up passes over the neighbours.
    toFront();
    add(animation("xMark_stage", 6)).once().onEnd(std::move(onDug));
    add(app.embedded.particles("GoldDigger_smoke1", "megaWinParticle"))
        .emitAt(area_.centre())
        .start(0.5)
        .disposeAtEnd();
}

void DigSpot::showTreasureChest(double amount, Callback onLanded) {
    Image& chest = add(image("treasureChest")).at(area_.width / 8, area_.height / 4).scaled(0.5).faded(0.5);
    const auto land = [this, amount, onLanded = std::move(onLanded)] {
        flyAmount(amount);
        onLanded();
    };
    // With a cross 100 high, the chest starts at y 25, rises to -25 and then drops to 0.
    tween(chest, 0.2)
        .to({.x = 0, .y = -area_.height / 4, .scale = 1.1, .alpha = 1})
        .onEnd([this, &chest, land] {
            playSound("treasure");
            tween(chest, 0.2).to({.y = 0, .scale = 1}).ease(Ease::BounceOut).onEnd(land);
        });
}

void DigSpot::flyAmount(double amount) {
    TextField& points = add(label(decimal(amount), font::impact, Vars::pointsTxtWidth, Vars::pointsTxtHeight,
                                  Vars::pointsTxtSize))
                            .at(Vars::pointsTxtWidth / 3, 0)
                            .scaled(0.5)
                            .colored(pointsColor)
                            .outlined(pointsOutline);
    // The 3.5 seconds hold nobody up: the landing callback runs right after this tween starts, so
    // the next dig may begin meanwhile.
    tween(points, 3.5).to({.x = 0, .y = -Vars::pointsTxtFlyY, .scale = 1, .alpha = 0}).onEnd([&points] {
        points.dispose();
    });
}

void DigSpot::showSkull(Callback onFire) {
    ParticleSystem& fire = add(app.embedded.particles("GoldDigger_skullFire", texture("skullBlack")));
    Image& skull = add(image("skull")).at(area_.width / 25, -area_.height / 5);
    playSound("hauntedSkull");
    // The flames wait for the skull's last step up, from a fifth to three tenths of the cross's
    // height, because they are placed at its centre.
    tween(skull, 0.3).to({.y = -0.3 * area_.height}).onEnd([&fire, &skull, onFire = std::move(onFire)] {
        fire.emitAt(skull.bounds().centre()).start();
        onFire();
    });
}

} // namespace game
