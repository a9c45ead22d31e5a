/*
 * Composes a looping lounge tune and a short winning flourish. The tune is laid out in three equal
 * sections on one grid of eighth notes: a shared rhythm section plays the chords, and other
 * instruments are added at each section's start time. Cues count in seconds but the loop length in
 * steps, so both derive from the same constants.
 */
#include "sounds/kit/Recipe.h"
#include "sounds/kit/Score.h"
#include "sounds/kit/Showers.h"

namespace sounds {
namespace {

// At 108 quarter notes a minute, an eighth lasts about 0.278 s, a section of 64 about 17.8 s and
// the loop about 53 s.
constexpr double eighth = 60.0 / 108 / 2;
constexpr int sectionBars = 8, sectionSteps = 8 * sectionBars;
constexpr double section = sectionSteps * eighth;

// Every voicing lies between E3 and E4, so the harmony moves in small intervals above the bass.
constexpr Chord cMajor9{"C2", "G2", "E3+G3+B3+D4"}, aMinor9{"A2", "E2", "G3+B3+C4+E4"},
    dMinor9{"D2", "A2", "F3+A3+C4+E4"}, g13{"G2", "D2", "F3+A3+B3+E4"}, eMinor7{"E2", "B2", "G3+B3+D4"},
    fMajor7{"F2", "C3", "A3+C4+E4"}, gSuspended{"G2", "D2", "F3+A3+C4+D4"};
constexpr Chord verse[]{cMajor9, aMinor9, dMinor9, g13, eMinor7, aMinor9, dMinor9, g13};
constexpr Chord bridge[]{fMajor7, g13, eMinor7, aMinor9, dMinor9, eMinor7, fMajor7, gSuspended};

// Needs sectionBars chords: bass and piano follow the chords, while the drums repeat for a fixed
// number of bars. The wood block's pattern is two bars long, hence half the repeats.
void rhythmSection(Mix& mix, std::span<const Chord> chords, double at) {
    mix.play(bass, accompany(chords, "R - - V V - - R"), {at, 0.36});
    mix.play(electricPiano, accompany(chords, "X - . X - . X ."), {at, 0.13, -0.3});
    mix.beat(kick(), "x..ox..o", {at, 0.22, 0, sectionBars});
    mix.beat(shaker(), "xoxoxoxo", {at, 0.1, 0.5, sectionBars});
    mix.beat(woodBlock(1047), "x..x..x. ..x..x..", {at, 0.08, -0.5, sectionBars / 2});
}

/// A bossa nova in three sections: the tune, a bridge, and a sparse verse that lets the ear rest.
Stereo lounge() {
    Mix mix(eighth);
    rhythmSection(mix, verse, 0);
    // The bar line that ends a string also parts its last word from the first of the next string.
    mix.play(vibraphone,
             "E5 - - G5 - - D5 E5 | - - - - . C5 B4 C5 | F5 - - A5 - - E5 F5 | E5 - - - D5 - . . |"
             "G5 - - B5 - - E5 G5 | - - E5 - - C5 D5 E5 | F5 - E5 D5 - A4 - B4 | - - - - . . . .",
             {0, 0.3, 0.25});

    rhythmSection(mix, bridge, section);
    mix.play(strings, accompany(bridge, "X - - - - - - -"), {section, 0.055, 0.2});
    mix.play(flute,
             ". A4 C5 E5 - - A5 - | G5 - - E5 - - D5 - | . G4 B4 D5 - - G5 - | E5 - - - - - . . |"
             ". F5 E5 D5 - A4 C5 D5 | E5 - - G5 - - B4 - | C5 - - E5 - - A5 - | G5 - - - - - . .",
             {section, 0.24, 0.15});

    rhythmSection(mix, verse, 2 * section);
    mix.play(pluck,
             ". . G4 B4 D5 E5 - - | . . . . C5 B4 A4 - | . . F4 A4 C5 E5 - - | D5 - - B4 - - . . |"
             ". . G4 B4 D5 G5 - - | E5 - - C5 - B4 A4 - | . F4 A4 C5 E5 - D5 - | - - - . . . . .",
             {2 * section, 0.3, 0.35});
    // These fill the last three eighths, where the plucked tune rests, and lead up to the E5 that
    // opens the loop.
    mix.play(vibraphone, "G4 A4 D5", {3 * section - 3 * eighth, 0.25, 0.25});
    return mix.loop(3 * sectionSteps, {0.3, 1.6});
}

Stereo win() {
    Mix mix(0.065);
    mix.play(bell, "C5 E5 G5 C6 E6 . G5+C6+G6", {.gain = 0.5, .pan = 0.15});
    mix.play(marimba, "C4 E4 G4 C5 E5 . C4+G4+E5", {.gain = 0.4, .pan = -0.2});
    pourCoins(mix, 1, {0.3, 0.35});
    return mix.once(1.9, {0.25, 1.2});
}

} // namespace

std::vector<Recipe> recipes() {
    return {{{"bg/LoungeLoopMix.mp3"}, lounge, Loudness::bed}, {{"SFX/surprise.mp3"}, win}};
}

} // namespace sounds
