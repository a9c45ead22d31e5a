/*
 * Draws the pits with their prizes and keeps a list of the pieces that answer the ball. The owner
 * passes in the ball's box as it moves; a piece that overlaps it sounds and runs its reaction, if
 * it has one. Mushrooms and wheels are added by a separate call, so that the owner can put the
 * pump beneath them.
 */
#include "game/bonus/pinball/PinballField.h"

#include "game/bonus/pinball/PinballPits.h"
#include "game/core/Numbers.h"
#include "game/layout/VozizEdirive2Vars.h"

namespace game {

namespace {

using Vars = VozizEdirive2Vars;

constexpr Color rewardOutline = 0x10163A;

} // namespace

PinballField::PinballField(App& app, Art art, double wager) : View(app, std::move(art)) {
    add(image("Torque_BG")).at(Vars::bgX, 0);
    drawPits(wager);
}

void PinballField::drawPits(double wager) {
    for (std::size_t index = 0; index < pinballPits.size(); ++index) {
        const PinballPit& pit = pinballPits[index];
        const Vars::Pit& place = Vars::pits[index];
        add(image("Torque_Glow")).at(place.glow.x, place.glow.y).tint = tierOf(pit.outcome).color;
        Image& monster = add(image(pit.monster)).at(place.monster.x, place.monster.y);
        // The resting x is taken now, while the monster stands still. Read at the moment of a hit,
        // it could be a place halfway through an earlier shove.
        pieces_.push_back(
            {monster, [this, &monster, homeX = monster.x] { shove(monster, homeX, 0.04, 0.5); }});
        add(image(pit.fence)).at(place.fence.x, place.fence.y);
    }
    // After all the pictures, so that those are one draw call and the texts another.
    for (std::size_t index = 0; index < pinballPits.size(); ++index) {
        // A wager of 5 in a pit that pays four times over would read 20.
        const double prize = wager * tierOf(pinballPits[index].outcome).multiplier;
        const Spot& place = Vars::pits[index].rewardTxt;
        add(label(decimal(prize), font::impact, Vars::reward1TxtWidth, Vars::reward1TxtHeight,
                  Vars::reward1TxtSize))
            .at(place.x, place.y)
            .outlined(rewardOutline);
    }
}

void PinballField::placeMushrooms() {
    for (const Spot& place : Vars::mushrooms)
        addMushroom(place);
    addWheel(Vars::mushroom6, -360);
    addWheel(Vars::mushroom7, 360);
}

void PinballField::addMushroom(const Spot& place) {
    FrameAnimation& mushroom = add(animation("Torque_Bounce_", 15)).at(place.x, place.y);
    mushroom.once().onEnd([&mushroom] {
        // The end is reported in both directions. Past frame 0 it was the forward run, so the
        // mushroom folds back; at frame 0 it stays at rest.
        if (mushroom.frame() > 0)
            mushroom.playBackward();
    });
    // Holds the mushroom still until the first hit plays it.
    mushroom.stop();
    pieces_.push_back({mushroom, [this, &mushroom, homeX = mushroom.x] {
                           mushroom.play();
                           shove(mushroom, homeX, 0.02, 0.3);
                       }});
}

void PinballField::addWheel(const Spot& place, double radians) {
    Image& wheel = add(image("Torque_Wheel")).at(place.x, place.y);
    // Moves the pivot to the wheel's middle without moving the picture, so that it turns on the
    // spot.
    wheel.centredAt(wheel.bounds().centre());
    tween(wheel, 3).by({.rotation = radians}).ease(Ease::Linear).repeat(Tween::endless);
    pieces_.push_back({wheel, {}});
}

void PinballField::ballMoved(const Rect& ball) {
    for (const Piece& piece : pieces_) {
        // No earlier hit is remembered, so a piece still overlapped at the next call reacts again.
        if (!ball.intersects(piece.node->bounds()))
            continue;
        playSound("monsterHit", 0.3);
        if (piece.react)
            piece.react();
    }
}

void PinballField::shove(Node& node, double homeX, double share, double secondsBack) {
    // The push is relative but the way back ends at a fixed x, so overlapping shoves don't add up
    // to a lasting shift. At a width of 100 and a share of 0.04 the push is 4.
    tween(node, 0.2).by({.x = -share * node.width()}).ease(Ease::BounceOut).onEnd([=, this, &node] {
        tween(node, secondsBack).to({.x = homeX}).ease(Ease::BounceOut);
    });
}

} // namespace game
