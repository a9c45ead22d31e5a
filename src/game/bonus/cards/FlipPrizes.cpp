/*
 * Shows what each band of turns pays and marks the band that the game has reached. `countTurn` is
 * told of each turn and moves the light and the arrow down together, with `levelNo_` as the one
 * record of the row.
 */
#include "game/bonus/cards/FlipPrizes.h"

#include "game/bonus/Lineup.h"
#include "game/core/Numbers.h"
#include "game/layout/TrumpGameVars.h"

namespace game {

namespace {

using Vars = TrumpGameVars;

constexpr Color dimColor = 0x837938, litColor = 0xFFFFCC;

} // namespace

FlipPrizes::FlipPrizes(App& app, Art art, double credit) : View(app, std::move(art)) {
    // Added before the texts, so icons and arrow lie beneath them.
    Group& pictures = add(make<Group>());
    const auto addText = [this](std::string text, Align align) -> TextField& {
        return add(label(std::move(text), font::bold, Vars::winLevelWidth, Vars::winLevelHeight,
                         Vars::winLevelHeight))
            .aligned(align)
            .colored(dimColor);
    };
    for (int row = 0; const OutcomeTier& tier : outcomeTiers) {
        const double y = Vars::winLevelY[row];
        rows_.push_back({
            pictures.add(image("Card_Chips_02"))
                .at(Vars::chipIconX, Vars::chipIconY + row * Vars::arrowOffsetY),
            addText(bandText(tier) + " Flips", Align::Left).at(Vars::winLevelX[row], y),
            addText(decimal(credit * tier.multiplier), Align::Right).at(Vars::prizeAmt1X, y),
        });
        ++row;
    }
    arrow_ = pictures.add(image("arrow")).at(Vars::winLevelX[0] - Vars::arrowOffsetX, Vars::winLevelY[0]);
    // Rows are built dim, so the first one still has to be lit.
    light(true);
}

void FlipPrizes::countTurn(int turn) {
    // One step is enough as long as turns arrive one by one: turn 4 passes Green's 3 and lights
    // Violet. Turn 21 is still within Red, the last row.
    if (turn > outcomeTiers[levelNo_].band.back())
        moveArrowDown();
}

void FlipPrizes::moveArrowDown() {
    // `light` works on the row of `levelNo_`, so the old row must be dimmed before the index
    // moves.
    light(false);
    ++levelNo_;
    light(true);
    tween(*arrow_, 0.5).by({.y = Vars::arrowOffsetY}).ease(Ease::BackInOut);
}

void FlipPrizes::light(bool lit) {
    const Row& row = rows_[levelNo_];
    row.chipIcon->setTexture(texture(lit ? "Card_Chips_01" : "Card_Chips_02"));
    for (const auto& field : {row.winLevel, row.prizeAmt})
        field->colored(lit ? litColor : dimColor);
}

} // namespace game
