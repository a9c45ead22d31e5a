/*
 * Draws the two counter boxes and then adds a row of text for each spin, each piece of the row
 * popping in with a half-second tween. addSpin chains its steps through onEnd: label, figure, new
 * count, then the caller's callback, so the caller moves on at the pace of the animation.
 * spinCount_ is what the methods share: it picks the row of the next pop and, through spinsLeft(),
 * the number shown. addTotal leaves it alone, so the total takes the row offset of the last spin.
 */
#include "game/bonus/wheel/WheelTally.h"

#include "engine/Shapes.h"
#include "game/core/Numbers.h"
#include "game/layout/FortuneWheelVars.h"

namespace game {

using Vars = FortuneWheelVars;

WheelTally::WheelTally(App& app, int spins) : View(app), spins_(spins) {
    const auto addBox = [this](double x, double height) {
        add(make<RoundedShape>(Vars::spinCountBaseWidth, height, Vars::spinCountBaseCornerRound, 0x000000))
            .at(x, Vars::spinCountBaseY)
            .faded(0.3);
    };
    addBox(Vars::spinCountBaseX, Vars::spinCountBaseHeight);
    addBox(Vars::winningsBaseX, Vars::winningsBaseHeight);

    add(label("Spins Left:", font::bold, Vars::spinsLeftLblWidth, Vars::spinsLeftLblHeight,
              Vars::spinsLeftLblSize))
        .at(Vars::spinsLeftLblX, Vars::spinsLeftLblY);
    spinsLeft_ = add(label(decimal(spins), font::bold, Vars::spinsLeftWidth, Vars::spinsLeftHeight,
                           Vars::spinsLeftSize))
                     .at(Vars::spinsLeftX, Vars::spinsLeftY);
    add(label("Winnings:", font::bold, Vars::winningsLblWidth, Vars::winningsLblHeight,
              Vars::winningsLblSize))
        .at(Vars::winningsLblX, Vars::spinsLeftLblY);
}

void WheelTally::addSpin(double win, Callback then) {
    // Raised before the pops, because popIn takes the row from it. spinsLeft() therefore drops at
    // once, while the number on show waits for countOff.
    ++spinCount_;
    popLabel("Spin " + decimal(spinCount_) + ":", Vars::spinNoLblX, Vars::spinNoLblY)
        .onEnd([this, win, then] {
            popFigure(win, Vars::winPerSpinY).onEnd([this, then] {
                countOff();
                then();
            });
        });
}

void WheelTally::addTotal(double total, Callback then) {
    popLabel("Total:", Vars::totalLblX, Vars::totalLblY).onEnd([this, total, then] {
        popFigure(total, Vars::totalWinY);
        then();
    });
}

Tween WheelTally::popLabel(std::string text, double x, double y) {
    return popIn(
        label(std::move(text), font::bold, Vars::spinNoLblWidth, Vars::spinNoLblHeight, Vars::spinNoLblSize),
        x, y);
}

Tween WheelTally::popFigure(double amount, double y) {
    return popIn(label(centsText(amount), font::bold, Vars::winPerSpinWidth, Vars::winPerSpinHeight,
                       Vars::winPerSpinSize),
                 Vars::winPerSpinX, y);
}

// Adds the offset of the latest row, (spinCount_ - 1) * spinNoLblOffsetY: 0 for the first spin,
// twice the step for the third. Half the field's size turns the given corner into the centre that
// is placed.
Tween WheelTally::popIn(const Ref<TextField>& field, double x, double y) {
    add(field).centredAt(x + field->width() / 2,
                         y + (spinCount_ - 1) * Vars::spinNoLblOffsetY + field->height() / 2);
    return tween(*field, 0.5).from({.scale = 2}).ease(Ease::BounceOut);
}

void WheelTally::countOff() {
    spinsLeft_->setText(decimal(spinsLeft()));
    // The last spin leaves a plain 0, with no flight.
    if (spinsLeft() > 0)
        tween(*spinsLeft_, 0.75)
            .from({.x = Vars::spinsLeftX - 2.5 * Vars::spinsLeftWidth,
                   .y = Vars::spinsLeftY - 2.5 * Vars::spinsLeftHeight,
                   .scale = 5})
            .ease(Ease::BounceOut);
}

} // namespace game
