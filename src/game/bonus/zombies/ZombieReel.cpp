/*
 * Moves a strip of three like copies so that it looks endless, and brings it to rest in two
 * stages. animateReel loops x over one copy's width, stopOn ends the current round with an
 * overshoot, and reelStopped settles the strip on the outcome and runs the callback. spinStart_
 * links the first two, so stopOn counts on animateReel having run before it.
 */
#include "game/bonus/zombies/ZombieReel.h"

#include "game/bonus/zombies/ZombieCells.h"
#include "game/core/Numbers.h"
#include "game/core/SoundManager.h"
#include "game/layout/RarevuZiraVars.h"
#include "game/layout/Slots1GamescreenVars.h"

#include <cmath>

namespace game {

namespace {

using Vars = RarevuZiraVars;

// Seven zombies make 21 cells. With x two copies to the left, the strip's origin side shows cell
// 14 first, and the third copy still fills seven cells from there.
constexpr int zombies = zombieArray.size(), cells = 3 * zombies;
constexpr double pitch = Vars::distanceBWreels;
constexpr double copyWidth = zombies * pitch, secondsPerCopy = 0.5;

} // namespace

ZombieReel::ZombieReel(App& app, Art art, double wager) : View(app, std::move(art)) {
    // Layer by layer, so that each is one draw call.
    for (int cell = 0; cell < cells; ++cell)
        add(image(zombieArray[cell % zombies])).at(cell * pitch, Vars::reelSpriteY);
    for (int cell = 0; cell < cells; ++cell)
        add(image("Icon_Box")).at(cell * pitch, Vars::reelSpriteY);
    for (int cell = 0; cell < cells; ++cell)
        add(label(decimal(wager * outcomeTiers[cell % zombies].multiplier), font::impact,
                  Vars::pointsTxtWidth, Vars::pointsTxtHeight, Vars::pointsTxtSize))
            .at(cell * pitch, Vars::pointsTxtY);
}

void ZombieReel::animateReel() {
    playSound("reelSpin", 1, 999);
    spinStart_ = app.clock.now();
    // Each round goes from -2 to -1 copies. The jump back does not show, since the strip repeats
    // after one copy.
    tween(*this, secondsPerCopy)
        .from({.x = -2 * copyWidth})
        .to({.x = -copyWidth})
        .ease(Ease::Linear)
        .repeat(Tween::endless);
}

void ZombieReel::stopOn(MiniGameOutcome outcome, Callback atRest) {
    constexpr double overshoot = -copyWidth + Slots1GamescreenVars::bounceWheels;
    // It overshoots when the round under way would have ended, however far that leaves it to go.
    const double restOfRound = secondsPerCopy - std::fmod(app.clock.now() - spinStart_, secondsPerCopy);
    // For a stop 1.3 s into the spin, 1.3 mod 0.5 is 0.3, which leaves 0.2 s. The remainder stays
    // below 0.5, so the tween's time is never zero.
    tween(*this, restOfRound)
        .to({.x = overshoot})
        .ease(Ease::BounceInOut)
        .onEnd([this, outcome, atRest = std::move(atRest)] { reelStopped(outcome, atRest); });
}

void ZombieReel::reelStopped(MiniGameOutcome outcome, Callback atRest) {
    app.soundFXs.stopSound("reelSpin");
    playSound("reelStop");
    // For the first outcome the shift is (0 - 3 + 7) % 7 = 4, so the marked cell 3 shows strip
    // cell 7, the first zombie of the second copy.
    tween(*this, 1)
        .to({.x = -restingShift(outcome) * pitch})
        .ease(Ease::SoftBackOut)
        .onEnd(std::move(atRest));
}

} // namespace game
