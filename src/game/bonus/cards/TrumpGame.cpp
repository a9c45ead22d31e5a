/*
 * Plays the card game along a script that is made as soon as the server has answered. `drawGame`
 * builds the table and `shuffle` deals the cards one after another; only then can the player tap.
 * A tap runs through `turnCard`, `flipTheCard` and `showFace`, and a trump goes on to a holder.
 * The third trump opens the summary. `drawCount_` ties the taps to the script, so the choice of
 * card has no effect on the result.
 */
#include "game/bonus/cards/TrumpGame.h"

#include "game/bonus/cards/FlipPrizes.h"
#include "game/core/Assets.h"
#include "game/core/GlobalVars.h"
#include "game/core/MachineState.h"
#include "game/core/Numbers.h"
#include "game/layout/Slots1GamescreenVars.h"
#include "game/layout/TrumpGameVars.h"

namespace game {

namespace {

using Vars = TrumpGameVars;

constexpr Color winColor = 0xFFFF00;
constexpr int columns = 7;
constexpr double foldSeconds = 0.2;

} // namespace

TrumpGame::TrumpGame(App& app) : MiniGameScreen(app, "hideTrumpGame") {
    borrow(app.machine.assets);
}

void TrumpGame::start() {
    playWholeCredit([this](const PlayResult& result) {
        winAmt_ = result.payout;
        // Made before the art loads, so the script is ready when `drawGame` lets the first card be
        // dealt.
        script_ = setupArray(result.outcome, app.random);
        enqueueSound("cardFlip", "TrumpGame/cardFlip.mp3");
        getAtlas2("TrumpGame", {"TrumpGame.xml"}, [this] { drawGame(); });
    });
}

void TrumpGame::drawGame() {
    drawBackground();
    add(image("Card_Title_Bar")).at(Vars::bannerX, Vars::bannerY).scaled(1, Vars::bannerScaleY);
    add(label("Dedi Zez Ododero", font::impact, Vars::bannerTxtWidth, Vars::bannerTxtHeight,
              Vars::bannerTxtSize))
        .at(Vars::bannerTxtX, Vars::bannerTxtY);
    setupFoundation();
    setupBases();
    setupDeck();
    shuffle(0);
}

void TrumpGame::drawBackground() {
    using Room = Slots1GamescreenVars;
    add(image("BG_Top"));
    add(image("BG_Middle")).at(Room::Bg_middleX, Room::Bg_middleY(app.globals.ROOM_ID));
    add(image("BG_Bottom")).at(Room::Bg_bottomX, Room::Bg_bottomY(app.globals.ROOM_ID));
}

void TrumpGame::setupFoundation() {
    for (int index = 0; index < CardScript::copies; ++index) {
        Image& holder = add(image("holder"));
        foundCards_.emplace_back(holder.at(
            Vars::foundCardsX + index * (holder.width() + Vars::tabCardsOffset), Vars::foundCardsY));
    }
}

void TrumpGame::setupBases() {
    add(image("Card_Box_Reward")).at(Vars::chartBaseX, Vars::chartBaseY);
    add(image("Card_Box_Win")).at(Vars::winBaseX, Vars::winBaseY);
    add(label("WIN", font::impact, Vars::winLableTxtWidth, Vars::winLableTxtHeight, Vars::winLableTxtSize))
        .at(Vars::winLableTxtX, Vars::winLableTxtY)
        .colored(winColor);
    winAmtTxt_ = add(label("", font::bold, Vars::winAmtTxtWidth, Vars::winAmtTxtHeight, Vars::winAmtTxtSize))
                     .at(Vars::winAmtTxtX, Vars::winAmtTxtY)
                     .colored(winColor);
}

void TrumpGame::setupDeck() {
    // Locked as a whole until the deal is over.
    table_ = add(make<Group>()).untouchable();
    deckBase_ = table_->add(image("cardBack")).at(Vars::startX, Vars::startY);
    for (int index = 0; index < Lineup::length; ++index) {
        Button& card = table_->add(button("cardBack"));
        card.at(Vars::startX + index * Vars::deckOffset, Vars::startY + index * Vars::deckOffset);
        tabCards_.emplace_back(card.onTap([this, &card] { turnCard(card); }));
    }
}

// Deals one card and calls itself when that card has landed, from slot 0 to 20. The call with slot
// 21 finishes the deal.
void TrumpGame::shuffle(int slot) {
    playSound("cardFlip");
    if (slot == Lineup::length) {
        deckBase_->dispose();
        // The prizes must exist before the table is unlocked, because `showFace` reports each turn
        // to them.
        prizes_ = add(make<FlipPrizes>(app, art(), app.machine.totalMinigameCredit));
        table_->touchable = true;
        return;
    }
    // Takes the card added last first, as it lies on top of the deck. Slot 9 goes to column 2 of
    // row 1, both counted from 0.
    Button& card = *tabCards_[Lineup::length - 1 - slot];
    const int column = slot % columns, row = slot / columns;
    tween(card, 0.1)
        .to({.x = Vars::tabCardsX + column * (card.width() + Vars::tabCardsOffset),
             .y = Vars::tabCardsY + row * (card.height() + Vars::tabCardsOffset)})
        .onEnd([this, slot] { shuffle(slot + 1); });
}

void TrumpGame::turnCard(Button& card) {
    // The table is locked only until the face shows, but the card stays locked for good, so it
    // can't be turned twice.
    table_->touchable = false;
    card.touchable = false;
    flipTheCard(card);
}

void TrumpGame::flipTheCard(Button& card) {
    playSound("cardFlip");
    // Measured before the tween, which changes the card's bounds. `showFace` needs the old x to
    // unfold the card in its place.
    const Rect slot = card.bounds();
    const double middle = slot.x + slot.width / 2;
    add(app.embedded.particles("TrumpGame_smoke1", "megaWinParticle"))
        .emitAt(middle, slot.y + 0.75 * slot.height)
        .start(0.5)
        .disposeAtEnd();
    tween(card, foldSeconds).to({.x = middle, .scaleX = 0}).onEnd([this, &card, slot] {
        showFace(card, slot.x);
    });
}

void TrumpGame::showFace(Button& card, double x) {
    // Turns count from 1, so the counter rises first.
    const int face = script_.faces.at(++drawCount_);
    card.setTextures(texture("pic" + std::to_string(face)));
    prizes_->countTurn(drawCount_);
    // Stays locked from the third trump on, so no further card can be turned while the game ends.
    table_->touchable = drawCount_ < script_.lastTurn;

    tween(card, foldSeconds).to({.x = x, .scaleX = 1}).onEnd([this, &card, face] {
        if (face == script_.trump)
            moveCardToFoundation(card);
    });
}

void TrumpGame::moveCardToFoundation(Button& card) {
    // The script has three trumps for three holders, so the index stays in range.
    const Rect holder = foundCards_[foundCount_++]->bounds();
    card.toFront();
    // Takes a copy of the count, because the table is open again and another trump may raise
    // `foundCount_` during this flight.
    tween(card, 0.2).to({.x = holder.x, .y = holder.y}).onEnd([this, holder, found = foundCount_] {
        // The first trump gets one burst and one sound, the second two and the third three.
        for (int burst = 0; burst < found; ++burst) {
            add(app.embedded.particles("InitValues", "Sample"))
                .emitAt(holder.centre())
                .start(1)
                .disposeAtEnd();
            playSound("win", 0.15);
        }
        if (found == CardScript::copies)
            showGameSummary();
    });
}

void TrumpGame::showGameSummary() {
    // Only displays the payout, which is in the balance already.
    winAmtTxt_->setText(decimal(winAmt_));
    publishAchievement();
    showResult(winAmt_);
}

} // namespace game
