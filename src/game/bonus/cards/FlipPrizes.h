#pragma once

#include "game/core/View.h"

namespace game {

/// The card game's seven prize rows. One is lit, at first the best, and an arrow points at it.
class FlipPrizes : public View {
public:
    FlipPrizes(App& app, Art art, double credit);

    /// Moves on to the next row when the turn lies beyond the band of the lit one.
    void countTurn(int turn);

private:
    struct Row {
        Ref<Image> chipIcon;
        Ref<TextField> winLevel, prizeAmt;
    };

    void moveArrowDown();
    void light(bool lit);

    std::vector<Row> rows_;
    std::size_t levelNo_ = 0;
    Ref<Image> arrow_;
};

} // namespace game
