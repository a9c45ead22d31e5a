/*
 * Animates a word from a table of key points. baseSetup makes a picture and a particle system for
 * each letter, parks the picture off to the left, and starts it after the letter's own delay; fly
 * then chains the legs from key to key. It relies on each letter having at least three keys and on
 * legSeconds having an entry for each leg.
 */
#include "game/shows/LetterShow.h"

#include "game/core/Assets.h"
#include "game/core/GlobalVars.h"
#include "game/core/MachineState.h"
#include "game/core/SoundManager.h"
#include "game/layout/LetterShowVars.h"

namespace game {

namespace {

constexpr double parkedX = -500;
constexpr std::size_t emitterKey = 2;

} // namespace

LetterShow::LetterShow(App& app, Word word) : View(app, {&app.machine.assets}), word_(std::move(word)) {}

void LetterShow::baseSetup() {
    // A patch that is narrower than the usual one still stands centred behind its letters.
    Image& patch = add(image("BonusGame_Patch"));
    // With a patch 400 wide, a base scale of 1 and a patchScale of 0.8, 80 are missing and the
    // patch moves 40 to the right.
    const double missing = patch.width() * (LetterShowVars::baseScaleX - word_.patchScale);
    patch.at(LetterShowVars::baseX + missing / 2, LetterShowVars::baseY).scaled(word_.patchScale, 1);

    std::vector<Flight> flights;
    for (const Word::Letter& letter : word_.letters) {
        const Ref<Image> picture = image(letter.texture)->at(parkedX, 0);
        const Texture spark = word_.spark.empty() ? picture->texture() : app.embedded.getTexture(word_.spark);
        flights.push_back({letter, picture, add(app.embedded.particles(word_.particles, spark))});
    }
    // The letters overlap in an order of their own, apart from the order of flight. The particles
    // were added in the loop above, so they lie beneath the pictures.
    for (const std::size_t index : word_.stacking)
        add(flights[index].picture);

    app.voiceOvers.playSound(word_.voice);
    playSound("applause", 0.2);
    for (const Flight& flight : flights)
        after(flight.letter.delay, [this, flight] {
            const Word::Key& start = flight.letter.keys.front();
            flight.picture->at(start.corner).scaled(start.scaleX, start.scaleY);
            fly(flight, 1);
        });
}

void LetterShow::fly(const Flight& flight, std::size_t key) {
    const Word::Key& goal = flight.letter.keys[key];
    Tween leg =
        tween(*flight.picture, word_.legSeconds[key - 1])
            .to({.x = goal.corner.x, .y = goal.corner.y, .scaleX = goal.scaleX, .scaleY = goal.scaleY})
            .ease(Ease::Linear);
    if (key + 1 < flight.letter.keys.size()) {
        leg.onEnd([this, flight, key] { fly(flight, key + 1); });
        return;
    }
    // The glitter starts together with the last leg, not at its end.
    const Point size{flight.picture->width(), flight.picture->height()};
    flight.particles->emitAt(flight.letter.keys[emitterKey].corner + size * word_.emitterInset).start();
}

FreeSpinAnim::FreeSpinAnim(App& app)
    : LetterShow(app, freeSpinWord(app.globals.ROOM_ID == buddiesRoom ? 1.0 : FreeSpinAnimVars::baseScaleX)) {
}

} // namespace game
