/*
 * Shows one win at a time, either counted up or blinking, in a group that is emptied before each
 * new amount. The shine runs on its own beside this and reports back when it is over.
 */
#include "game/slots/WinBox.h"

#include "game/core/Numbers.h"
#include "game/layout/Slots1GamescreenVars.h"
#include "game/widgets/NumberAnimation.h"

namespace game {

namespace {

using Vars = Slots1GamescreenVars;

} // namespace

WinBox::WinBox(App& app, Art art, Callback onGamble) : View(app, std::move(art)) {
    add(image("Box_Win_UI")).at(Vars::winbaseX, Vars::winbaseY);
    gambleBtn_ = add(button("gambleButton_1", "gambleButton_2"))
                     .at(Vars::gambleBtnX, Vars::gambleBtnY)
                     .hidden()
                     .onTap(std::move(onGamble));
    amount_ = add(make<Group>());
}

void WinBox::countUp(double amount, const Ref<Node>& cashicon) {
    TextField& winTxt = newText();
    // Goes in at index 0, beneath the number that `newText` has just added, so the effect can't
    // cover it.
    amount_->addAt(make<NumberAnimation>(app), 0).scoreAnimation(amount, winTxt, cashicon);
}

void WinBox::blink(double amount) {
    TextField& winTxt = newText();
    winTxt.setText(centsText(amount));
    // One run and two repeats of half a second each.
    tween(winTxt, 0.5).from({.alpha = 0}).repeat(2);
}

Point WinBox::amountCorner() {
    return {Vars::winamtX, Vars::winamtY};
}

void WinBox::winHudShine(double volume, Callback then) {
    playSound("win", volume);
    FrameAnimation& shine =
        add(animation("Win_Animations_", 50)).once().at(Vars::winShineMcX, Vars::winShineMcY).untouchable();
    // Both ends of the animation are rushed through, so that the turn comes without a visible
    // halt.
    for (int frame : {0, 1, 18, 19})
        shine.frameDuration(frame, 0.0001);
    // Plays forward, then backward. The end handler is swapped before the way back starts, or the
    // shine would go on reversing instead of finishing. `then` is copied into the second handler,
    // which outlives the first.
    shine.onEnd([&shine, then = std::move(then)] {
        shine.onEnd([&shine, then] {
            shine.dispose();
            then();
        });
        shine.playBackward();
    });
}

TextField& WinBox::newText() {
    clear();
    return amount_->add(label("", font::impact, Vars::winTxtWidth, Vars::winTxtHeight, Vars::winamtSize))
        .at(amountCorner());
}

} // namespace game
