/*
 * Shows one gamble card from deal to flip and back. deal slides a strip of card backs through a
 * clipped window and then lays a card of its own, card_, which flipCard and redrawCard turn over.
 * Both need that card, so they may be called only after deal has reported its end.
 */
#include "game/shows/GambleDeck.h"

#include "engine/ParticleSystem.h"
#include "game/core/Assets.h"
#include "game/layout/GambleGameVars.h"

#include <numbers>

namespace game {

namespace {

using Vars = GambleGameVars;

constexpr int stripCards = 10, cardsPassing = 5, dealtCard = 2;
constexpr double halfTurnSeconds = 0.2;

} // namespace

GambleDeck::GambleDeck(App& app, Art art) : View(app, std::move(art)) {
    untouchable();
    window_ = add(make<Clipped>(Rect{Vars::recX, Vars::recY, Vars::recWidth, Vars::recHeight}));
}

void GambleDeck::deal(Callback then) {
    if (card_)
        card_->dispose();
    // The strip of the last round goes before a new one is built.
    window_->disposeChildren();
    Group& strip = window_->add(make<Group>()).at(Vars::reelRowX, Vars::reelRowY);
    for (int index = 0; index < stripCards; ++index) {
        Image& back = strip.add(image("cardBack"));
        back.x = back.width() + index * Vars::distanceBWreels;
    }
    tween(strip, 1)
        .by({.x = cardsPassing * Vars::distanceBWreels})
        .ease(Ease::BackOut)
        .onEnd([this, &strip, then] {
            // The strip lies above card_, which lay puts at the bottom, so its own card is hidden
            // to let the one that turns show through.
            strip.children()[dealtCard]->visible = false;
            lay(image("cardBack"));
            then();
        });
}

void GambleDeck::flipCard(const GambleCard& card, Callback then) {
    add(app.embedded.particles("GambleGame_smoke", "megaWinParticle"))
        .emitAt(card_->x, card_->y + 0.75 * card_->height())
        .start(0.5)
        .disposeAtEnd();
    turnTo(face(card), std::move(then));
}

void GambleDeck::redrawCard(Callback then) {
    after(0.2, [this, then] { turnTo(image("cardBack"), then); });
}

Ref<Image> GambleDeck::face(const GambleCard& card) const {
    Ref<Image> front = image("cardFront");
    front->add(image(card.suit)).at(Vars::symX, Vars::symY);
    // The second suit sign stands upside down, as on a real card.
    front->add(image(card.suit)).at(Vars::sym1X, Vars::sym1Y).rotated(std::numbers::pi);
    front
        ->add(label(std::string(card.rank), font::impact, Vars::numTxtWidth, Vars::numTxtHeight,
                    Vars::numTxtSize))
        .at(Vars::numTxtX, Vars::numTxtY)
        .colored(card.red ? 0xED1414 : 0x000000);
    return front;
}

void GambleDeck::turnTo(const Ref<Image>& side, Callback then) {
    tween(*card_, halfTurnSeconds).to({.scaleX = 0}).onEnd([this, side, then] {
        // The sides change places at zero width, where the swap cannot be seen. A whole turn takes
        // 0.2 + 0.2 = 0.4 s.
        card_->dispose();
        lay(side);
        tween(*side, halfTurnSeconds).from({.scaleX = 0}).onEnd(then);
    });
}

void GambleDeck::lay(const Ref<Image>& side) {
    // Beneath the smoke, and pivoted on its centre line.
    side->pivotX = side->texture().width() / 2;
    // Adding the pivot to x keeps the left edge at cardBtnX: a card 100 wide gets a pivot of 50
    // and stands at cardBtnX + 50.
    card_ = addAt(side, 0).at(Vars::cardBtnX + side->pivotX, Vars::cardBtnY);
}

} // namespace game
