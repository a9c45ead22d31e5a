/*
 * Builds the short sounds of three buttons from percussion, slides and a few notes. Each function
 * fills a mix and renders it once, with a hall whose echoes outlast the given length.
 */
#include "sounds/kit/Recipe.h"

namespace sounds {
namespace {

Stereo click() {
    Mix mix;
    mix.add(woodBlock(1568), {.gain = 0.5});
    mix.add(slide(520, 784, 0.1));
    return mix.once(0.14, {0.05, 0.2});
}

Stereo spinButton() {
    Mix mix(0.055);
    mix.add(slide(300, 131, 0.16), {.gain = 0.8});
    mix.add(woodBlock(1047), {.gain = 0.5});
    mix.play(marimba, "G4 C5", {.gain = 0.6});
    mix.add(whoosh(700, 3200, 0.25), {.gain = 0.15});
    return mix.once(0.4, {0.1, 0.4});
}

Stereo shopButton() {
    // At 0.08 s a step, the bell's G5 comes at 0.08 s and its chord at 0.16 s.
    Mix mix(0.08);
    mix.beat(woodBlock(660), "xo", {.gain = 0.6});
    mix.beat(coin(3136), ".xoo", {.gain = 0.4, .pan = 0.3});
    mix.play(bell, ". G5 C6+E6", {.gain = 0.5});
    return mix.once(0.9, {0.15, 0.6});
}

} // namespace

std::vector<Recipe> recipes() {
    return {{{"SFX/click.mp3"}, click, Loudness::tap},
            {{"SFX/SpinBtn.mp3"}, spinButton, Loudness::bed},
            {{"SFX/Shop_BTN.mp3"}, shopButton, Loudness::bed}};
}

} // namespace sounds
