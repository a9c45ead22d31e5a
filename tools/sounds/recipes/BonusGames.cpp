#include "sounds/kit/Recipe.h"
#include "sounds/kit/Showers.h"

namespace sounds {
namespace {

/// The chest lands a fifth of a second after the sound starts.
Stereo treasure() {
    Mix mix(0.05);
    mix.play(bell, "G5 A5 C6 D6 E6+G6", {.gain = 0.35, .pan = 0.2});
    mix.add(tom(98), {0.2, 0.6});
    pourCoins(mix, 0.6, {0.2, 0.45});
    return mix.once(1.4);
}

Stereo hauntedSkull() {
    Mix mix(0.2);
    mix.add(whoosh(350, 2200, 0.4), {.gain = 0.9, .pan = -0.3});
    mix.add(whoosh(1800, 220, 0.9), {0.2, 0.9, 0.3});
    mix.play(theremin, "F4 E4 A3 -", {0.1, 0.4});
    return mix.once(1.6, {0.45, 1.4});
}

/// The wheel's pegs and the pinball's launcher. The wheel plays it five times, which must outlast its spin.
Stereo fan() {
    constexpr int pegs = 24;
    constexpr double step = 0.055;
    Mix mix(step);
    mix.beat(woodBlock(1047), "xoo", {0, 0.6, -0.15, pegs / 3});
    mix.beat(tom(131), "o", {0, 0.15, 0, pegs});
    for (int peg = 0; peg < pegs; peg += 3)
        mix.add(whoosh(500, 900, 6 * step), {peg * step, 0.5, 0.2});
    return mix.loop(pegs, {0.1, 0.4});
}

Stereo ballThrown() {
    Mix mix;
    mix.add(woodBlock(392), {.gain = 0.6});
    mix.add(slide(131, 523, 0.45), {.gain = 0.7});
    mix.add(whoosh(500, 3500, 0.4), {.gain = 0.5});
    return mix.once(0.6, {0.12, 0.5});
}

/// Starts anew in every frame of a touch, so it is short enough not to pile up.
Stereo monsterHit() {
    Mix mix;
    mix.add(slide(330, 659, 0.14));
    mix.add(woodBlock(1319), {.gain = 0.4});
    return mix.once(0.14, {0.05, 0.2});
}

Stereo potted() {
    Mix mix(0.07);
    mix.add(slide(520, 196, 0.2), {.gain = 0.7});
    mix.beat(woodBlock(784), "x.oo", {.gain = 0.4});
    mix.play(bell, ". . C6 E6 G6+C6", {.gain = 0.4, .pan = 0.2});
    return mix.once(1.3);
}

/// Rattling bones over a plodding bass.
Stereo zombieReel() {
    Mix mix(0.0625);
    mix.play(marimba, "A4 . E5 . C5 . E5 . A4 . F5 . C5 . F5 . | A4 . E5 . C5 . E5 . B4 . F5 . E5 . B4 .",
             {.gain = 0.3});
    mix.play(bass, "A2 - - - - - . . F2 - - - - - . . | A2 - - - - - . . E2 - - - - - . .", {.gain = 0.45});
    mix.beat(woodBlock(880), "xo", {0, 0.3, -0.3, 16});
    return mix.loop(32, {0.25, 1});
}

/// The strip coasts for a second: the rattle slows down, and ends in a thud.
Stereo zombieReelStop() {
    Mix mix(0.1);
    for (const double at : {0.0, 0.07, 0.15, 0.24, 0.35, 0.49, 0.66})
        mix.add(woodBlock(880), {at, 0.5, -0.2});
    mix.play(marimba, "E5 . C5 . . B4", {.gain = 0.35});
    mix.add(tom(110), {0.9, 0.7});
    mix.play(organ, "A3+C4+E4 - - -", {0.9, 0.25});
    return mix.once(1.8, {0.3, 1.2});
}

} // namespace

std::vector<Recipe> recipes() {
    return {{{"SFX/GoldDigger/treasure.mp3"}, treasure},
            {{"SFX/GoldDigger/whoosh.mp3"}, hauntedSkull},
            {{"SFX/VozizEdirive/fan.mp3"}, fan, Loudness::tap},
            {{"SFX/VozizEdirive/throw.mp3"}, ballThrown},
            {{"SFX/VozizEdirive/monsterHit.mp3"}, monsterHit, Loudness::bed},
            {{"SFX/VozizEdirive/potted.mp3"}, potted},
            {{"SFX/RarevuZira/Reel_Spin.mp3"}, zombieReel, Loudness::bed},
            {{"SFX/RarevuZira/Reel_Stop.mp3"}, zombieReelStop}};
}

} // namespace sounds
