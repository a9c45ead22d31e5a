#pragma once

#include "game/core/View.h"
#include "game/shows/GambleCard.h"

namespace game {

/// The gamble's cards: the strip that deals one, and that card as it is turned over and back.
class GambleDeck : public View {
public:
    GambleDeck(App& app, Art art);

    void deal(Callback then);
    void flipCard(const GambleCard& card, Callback then);
    void redrawCard(Callback then);

private:
    Ref<Image> face(const GambleCard& card) const;
    /// Narrows the card on the table to nothing, and widens the other side in its place.
    void turnTo(const Ref<Image>& side, Callback then);
    void lay(const Ref<Image>& side);

    Ref<Clipped> window_;
    Ref<Image> card_;
};

} // namespace game
