#include "sounds/kit/Recipe.h"
#include "sounds/kit/Showers.h"

namespace sounds {
namespace {

/// Heard for every winning line, again and again: short and soft-edged.
Stereo reelMatch() {
    Mix mix(0.075);
    mix.play(vibraphone, "E5 G5 C6 - -", {.gain = 0.6, .pan = -0.15});
    mix.play(bell, ". . G5 E6", {.gain = 0.25, .pan = 0.3});
    return mix.once(1);
}

Stereo outOfChips() {
    Mix mix(0.17);
    mix.play(electricPiano, "E5 D5 C5 A4+E4 - -", {.gain = 0.6});
    mix.play(bass, ". . . A2 - -", {.gain = 0.4});
    return mix.once(1.3);
}

/// Played three times in a row, so it is a whole number of beats long and ends at home.
Stereo megaWin() {
    constexpr double step = 0.125;
    Mix mix(step);
    mix.play(brass, "C5 . C5 C5 E5 - G5 - A5 - B5 - C6 - - -", {.gain = 0.6, .pan = 0.15});
    mix.play(brass, "E4+G4 . E4+G4 E4+G4 G4+C5 - C5+E5 - C5+F5 - D5+G5 - E5+G5 - - -",
             {.gain = 0.3, .pan = -0.3});
    mix.play(bass, "C3 - . C3 G2 - C3 - F2 - G2 - C3 - - -", {.gain = 0.5});
    mix.beat(kick(), "x...x...x.x.x", {.gain = 0.4});
    mix.beat(snare(), "..oox.o.xoxox", {.gain = 0.3});
    mix.beat(cymbal(1.4), "x...........x", {.gain = 0.3, .pan = 0.4});
    pourCoins(mix, 2, {.gain = 0.3});
    return mix.once(20 * step, {0.3, 1.2});
}

Stereo applause() {
    Mix mix;
    applaud(mix, 3.4);
    return mix.once(3.6, {0.6, 1.2});
}

Stereo levelUp() {
    Mix mix(0.07);
    mix.play(marimba, "C4 E4 G4 C5 E5 G5 C6", {.gain = 0.5, .pan = -0.25});
    mix.play(bell, "C6+E6+G6 . . G6 . C7", {0.49, 0.25, 0.25});
    mix.play(brass, "C4+G4+C5+E5 - - - - - -", {0.49, 0.25});
    pourCoins(mix, 1.2, {0.2, 0.4});
    return mix.once(2.1, {0.25, 1.2});
}

} // namespace

// A second name is the one that the buddies' room asks for.
std::vector<Recipe> recipes() {
    return {{{"SFX/Reel_Match.mp3"}, reelMatch},
            {{"SFX/outOfChips.mp3", "SFX/Out_of_Chips.mp3"}, outOfChips},
            {{"SFX/MegaWin/megaWin.mp3", "SFX/MegaWin/Mega_Win.mp3"}, megaWin},
            {{"SFX/applause.mp3"}, applause},
            {{"SFX/levelUp.mp3", "SFX/Level_Up_Chips.mp3"}, levelUp}};
}

} // namespace sounds
