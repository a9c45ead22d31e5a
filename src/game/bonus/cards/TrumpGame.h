#pragma once

#include "game/bonus/MiniGameScreen.h"
#include "game/bonus/cards/CardScript.h"

namespace game {

class FlipPrizes;

/// The bonus game of room 3: the player turns cards until all three of the first one's face have shown. The
/// fewer the turns, the better the prize.
class TrumpGame : public MiniGameScreen {
public:
    explicit TrumpGame(App& app);

private:
    void start() override;
    void drawGame();
    void drawBackground();
    void setupFoundation();
    void setupBases();
    void setupDeck();

    /// Deals the top card of the deck to that slot, and goes on with the next.
    void shuffle(int slot);
    void turnCard(Button& card);
    void flipTheCard(Button& card);
    void showFace(Button& card, double x);
    void moveCardToFoundation(Button& card);
    void showGameSummary();

    double winAmt_ = 0;
    CardScript script_;
    int drawCount_ = 0, foundCount_ = 0;

    /// Holds the cards, and is touchable only while one may be turned.
    Ref<Group> table_;
    /// Bottom of the deck first.
    std::vector<Ref<Button>> tabCards_;
    Ref<Image> deckBase_;
    std::vector<Ref<Image>> foundCards_;
    Ref<FlipPrizes> prizes_;
    Ref<TextField> winAmtTxt_;
};

} // namespace game
