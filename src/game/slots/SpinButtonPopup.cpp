/*
 * Slides a board up from the spin button and lays a start button in that button's place. The texts
 * are children of the board, so they are clipped, stretched and moved with it. The owner writes
 * them after construction and, to close, lets the board slide back, which ends in the view's
 * disposal.
 */
#include "game/slots/SpinButtonPopup.h"

#include "game/core/Numbers.h"
#include "game/layout/FreeSpinVars.h"
#include "game/layout/Slots1GamescreenVars.h"

namespace game {

namespace {

using Vars = Slots1GamescreenVars;

} // namespace

SpinButtonPopup::SpinButtonPopup(App& app, Art art, double scaleX, double seconds,
                                 std::function<void(SpinButtonPopup&)> onStart)
    : View(app, std::move(art)) {
    const Rect window{FreeSpinVars::rec1X, FreeSpinVars::rec1Y, FreeSpinVars::rec1Width,
                      FreeSpinVars::rec1Height};
    board_ = add(make<Clipped>(window))
                 .add(image("FreeSpin_PopUp_BG"))
                 .at(FreeSpinVars::freeSpinPopX, FreeSpinVars::freeSpinPopY)
                 .scaled(scaleX, 1);

    const Image& base = add(image("Spin_01_UI")).at(Vars::spinbutX, Vars::spinbutY);
    // Added after the picture at the same position, so it lies on top and takes the taps.
    Button& start = add(button("FreeSpin_Start_BTN")).at(Vars::spinbutX, Vars::spinbutY);
    start.onTap([this, &start, onStart = std::move(onStart)] {
        // Disabled before the call, because the popup may stay on screen for a while yet.
        start.enabled = false;
        onStart(*this);
    });

    // A quarter of the picture's height below its top: a picture at 600 that is 80 high gives 620.
    // Kept for the way back.
    hiddenY_ = base.y + base.height() / 4;
    tween(*board_, seconds).from({.y = hiddenY_});
}

void SpinButtonPopup::writeBonusGame() {
    board_
        ->add(label("Bonus \n Game", font::bold, Vars::bonusGameWidth, Vars::bonusGameHeight,
                    Vars::bonusGameSize))
        .at(Vars::bonusGameX, Vars::bonusGameY);
}

void SpinButtonPopup::writeSpins(double spins, std::string caption, Color color) {
    board_
        ->add(label(decimal(spins), font::bold, Vars::freeSpinNoWidth, Vars::freeSpinNoHeight,
                    Vars::freeSpinNoSize))
        .at(FreeSpinVars::freeSpinNoX, FreeSpinVars::freeSpinNoY)
        .colored(color);
    board_
        ->add(label(std::move(caption), font::bold, Vars::freeSpinWidth, Vars::freeSpinHeight,
                    Vars::freeSpinSize))
        .at(FreeSpinVars::freeSpinX, FreeSpinVars::freeSpinY)
        .colored(color);
}

void SpinButtonPopup::slideOut(Callback then) {
    tween(*board_, 0.5).to({.y = hiddenY_}).onEnd([this, then = std::move(then)] {
        // The popup is gone before `then` runs, so the next step starts without it.
        dispose();
        then();
    });
}

} // namespace game
