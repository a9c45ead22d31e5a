/*
 * Makes the sounds of a card game: a turning card, a rising figure and a falling one. One flip
 * serves two paths, so a change to it is heard in both places.
 */
#include "sounds/kit/Recipe.h"

namespace sounds {
namespace {

Stereo cardFlip() {
    Mix mix;
    mix.add(whoosh(1200, 4200, 0.13), {.gain = 0.6, .pan = -0.15});
    // The slap and the thud come at 0.1 s, just before the 0.13 s whoosh ends.
    mix.add(clap(2200), {0.1, 0.4, 0.1});
    mix.add(slide(320, 175, 0.08), {0.1, 0.3});
    return mix.once(0.28, {0.08, 0.3});
}

Stereo rightGuess() {
    Mix mix(0.09);
    mix.play(vibraphone, "G4 C5 E5 G5+C6 - - -", {.gain = 0.5, .pan = -0.15});
    mix.play(bell, ". . . E6 G6 C7", {.gain = 0.25, .pan = 0.3});
    return mix.once(1.3);
}

Stereo wrongGuess() {
    Mix mix(0.22);
    mix.play(brass, "D4 C4 B3 A3 - -", {.gain = 0.6});
    mix.play(bass, ". . . A2 - -", {.gain = 0.35});
    return mix.once(1.6);
}

} // namespace

std::vector<Recipe> recipes() {
    return {{{"SFX/GambleGame/Card.mp3", "SFX/TrumpGame/cardFlip.mp3"}, cardFlip, Loudness::tap},
            {{"SFX/GambleGame/Atchivment.mp3"}, rightGuess},
            {{"SFX/GambleGame/Fail.mp3"}, wrongGuess}};
}

} // namespace sounds
