/*
 * Fills the spin button's place during free spins with a popup or a counter. The show methods
 * clear the children first, so one display replaces the other. A tap on a popup runs the shared
 * tap handler, slides the popup out, leaves an empty counter and then tells the caller. Two flags
 * remember whether the run has already had an award or a pause, which changes the popup's wording
 * and look.
 */
#include "game/slots/FreeSpinBoard.h"

#include "game/layout/FreeSpinVars.h"
#include "game/layout/Slots1GamescreenVars.h"
#include "game/slots/SpinButtonPopup.h"

#include <utility>

namespace game {

namespace {

using Vars = FreeSpinVars;

} // namespace

void FreeSpinBoard::showAward(double spins, bool mayDim, Callback onClosed) {
    const bool renewed = std::exchange(awarded_, true);
    showPopup(spins, renewed, {Vars::freeSpinPopScaleX, 0.5, 0xFFFFFF}, std::move(onClosed));
    // The dimming has to follow showPopup, which disposes all children, and goes in at index 0 to
    // lie beneath the popup.
    if (mayDim && !renewed)
        addAt(shim(0.3), 0);
}

void FreeSpinBoard::showPause(int spinsLeft, Callback onClosed) {
    const bool renewed = std::exchange(paused_, true);
    showPopup(spinsLeft, renewed, {1, renewed ? 0.5 : 0.7, 0xFFFF99}, std::move(onClosed));
}

void FreeSpinBoard::showFreeSpinBoard(int spins) {
    showEmptyCounter();
    add(label(std::to_string(spins), font::impact, Vars::freeSpinBoardNoWidth, Vars::freeSpinBoardNoHeight,
              Vars::freeSpinBoardNoSize))
        .at(Vars::freeSpinBoardNoX, Vars::freeSpinBoardNoY);
    add(label("Spins", font::impact, Vars::freeSpinBoardTextWidth, Vars::freeSpinBoardTextHeight,
              Vars::freeSpinBoardTextSize))
        .at(Vars::freeSpinBoardTextX, Vars::freeSpinBoardTextY);
}

void FreeSpinBoard::hideFreeSpinBoard() {
    disposeChildren();
    // Without this the next run's first award would be captioned as a new one and would not dim
    // the machine.
    awarded_ = paused_ = false;
}

void FreeSpinBoard::showPopup(double spins, bool renewed, const Look& look, Callback onClosed) {
    disposeChildren();
    // The handlers keep their own copies of `onClosed`, as they run after this method has
    // returned.
    const auto start = [this, onClosed = std::move(onClosed)](SpinButtonPopup& popup) {
        onTap_();
        popup.slideOut([this, onClosed] {
            // The counter comes before `onClosed`, so that whatever the caller shows next replaces
            // it and not the reverse.
            attempt([this] { showEmptyCounter(); });
            onClosed();
        });
    };
    // A renewed popup has the same caption for any number, even 1; a first award of 1.5 takes the
    // plural.
    const char* caption = renewed ? "New FREE \n Spins" : spins == 1 ? "FREE Spin" : "FREE Spins";
    add(make<SpinButtonPopup>(app, art(), look.scaleX, look.seconds, start))
        .writeSpins(spins, caption, look.color);
}

void FreeSpinBoard::showEmptyCounter() {
    disposeChildren();
    for (const char* name : {"Spin_01_UI", "FreeSpin_Counter_BG"})
        add(image(name)).at(Slots1GamescreenVars::spinbutX, Slots1GamescreenVars::spinbutY);
}

} // namespace game
