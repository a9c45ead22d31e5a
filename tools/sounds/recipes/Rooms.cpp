// Each room has a tune that loops while the reels spin, and a cadence that takes over when the first one
// lands.

#include "sounds/kit/Recipe.h"
#include "sounds/kit/Score.h"

namespace sounds {
namespace {

/// The reels land two steps apart, so each falls on a beat of the cadence.
constexpr double step = 0.15;
// Sizes a theme's chords and sets the drums' repeats and the loop length. With 8 steps a bar, the
// loop has 32 steps, or 4.8 s, and each melody must fill exactly that.
constexpr int bars = 4;

// The voicings stay between B3 and C5, so a change of chord moves each voice only a little.
constexpr Chord cMajor{"C3", "G2", "E4+G4+C5"}, fMajor{"F2", "C3", "C4+F4+A4"},
    gMajor{"G2", "D3", "D4+G4+B4"}, aMinor{"A2", "E2", "C4+E4+A4"}, dMinor{"D3", "A2", "D4+F4+A4"},
    eMinor{"E2", "B2", "B3+E4+G4"};

// The score is a view of a string literal, which outlives every use. A melody's score is written
// out for all bars, while a harmony's is a figure for accompany.
struct Line {
    Instrument instrument;
    double gain;
    std::string_view score;
};

// Everything that differs between rooms. Themes are constants at namespace scope because spinning
// and landing take them as template arguments by reference, which needs static storage. A theme
// that names no hall gets the default one.
struct Theme {
    Line melody;
    std::string_view cadence; ///< one note for each reel
    Chord chords[bars];       ///< the first is the home chord
    Line harmony;             ///< a figure of one bar, as is the bass line
    std::string_view bassLine, kicks, snares;
    Hall hall;
};

// The closing E5 F5 climbs back to the G5 on which the loop starts. In the cadence, notes start on
// steps 0, 2, 4, 6 and 8, one for each reel.
constexpr Theme fairground{.melody = {organ, 0.45,
                                      "G5 E5 G5 C6 B5 A5 G5 - | A5 F5 A5 C6 B5 A5 F5 - |"
                                      "G5 A5 B5 D6 C6 B5 A5 G5 | C6 - G5 E5 C5 . E5 F5"},
                           .cadence = "E5 - G5 - A5 - B5 - C6 - -",
                           .chords = {cMajor, fMajor, gMajor, cMajor},
                           .harmony = {organ, 0.16, ". . X . . . X ."},
                           .bassLine = "R - . . V - . .",
                           .kicks = "x...x...",
                           .snares = "..o...oo"};

// The last bar stands on G major, which pulls back to the home chord of C when the loop restarts.
constexpr Theme heroes{.melody = {brass, 0.6,
                                  "C5 . C5 C5 G5 - - E5 | F5 . F5 F5 A5 - - F5 |"
                                  "E5 - A5 - G5 E5 C5 E5 | D5 - - G4 B4 D5 G5 -"},
                       .cadence = "G4 - C5 - E5 - F5 - G5+C5 - -",
                       .chords = {cMajor, fMajor, aMinor, gMajor},
                       .harmony = {brass, 0.15, "X . . X . . X ."},
                       .bassLine = "R R V R R R V R",
                       .kicks = "x..ox...",
                       .snares = "..x..oxo",
                       .hall = {0.3, 1.3}};

// This harmony figure also uses the root and fifth: over A minor it becomes "A2 . C4+E4+A4 . E2 .
// C4+E4+A4 .".
constexpr Theme monsters{.melody = {marimba, 0.55,
                                    "A4 . C5 E5 F5 E5 . C5 | D5 . F5 A5 B5 A5 . F5 |"
                                    "E5 . B4 E5 F5 E5 B4 G4 | A4 C5 E5 A5 . E5 C5 B4"},
                         .cadence = "E5 - F5 - E5 - B4 - A4+A5",
                         .chords = {aMinor, dMinor, eMinor, aMinor},
                         .harmony = {brass, 0.22, "R . X . V . X ."},
                         .bassLine = "R - . . V - . V",
                         .kicks = "x...x..o",
                         .snares = "..o...x."};

// The harmony sounds only on the odd steps, between the kicks.
constexpr Theme party{.melody = {electricPiano, 0.45,
                                 "E5 G5 . A5 - G5 C6 - | A5 . E5 G5 - E5 D5 C5 |"
                                 "F5 A5 . C6 - A5 D6 - | B5 . G5 A5 - G5 E5 D5"},
                      .cadence = "C5 - D5 - E5 - G5 - C6+E5 - -",
                      .chords = {cMajor, aMinor, fMajor, gMajor},
                      .harmony = {pluck, 0.22, ". X . X . X . X"},
                      .bassLine = "R . V R . R V R",
                      .kicks = "x.x.x.x.",
                      .snares = "..x...x."};

// The final C5 D5 steps up into the E5 that opens the tune.
constexpr Theme island{.melody = {steelDrum, 0.5,
                                  "E5 . G5 E5 . C5 E5 G5 | A5 . F5 A5 . C6 A5 F5 |"
                                  "G5 . D5 G5 . B5 A5 G5 | E5 G5 . C5 . G4 C5 D5"},
                       .cadence = "G5 - E5 - F5 - D5 - C5+E5+C6",
                       .chords = {cMajor, fMajor, gMajor, cMajor},
                       .harmony = {pluck, 0.2, ". X X . . X X ."},
                       .bassLine = "R - - V - - R -",
                       .kicks = "x...x...",
                       .snares = "...o..o."};

// This has the wettest and longest hall of the themes, which blurs the held notes into each other.
constexpr Theme zombies{.melody = {theremin, 0.4,
                                   "E5 - - A5 - - F5 E5 | F5 - - - C5 - A4 - |"
                                   "D5 - - F5 - - A5 - | B5 - - - G5 - B4 -"},
                        .cadence = "F5 - E5 - C5 - B4 - A4 - -",
                        .chords = {aMinor, fMajor, dMinor, eMinor},
                        .harmony = {organ, 0.15, "X - - . . X X ."},
                        .bassLine = "R - . R V - . V",
                        .kicks = "x..o.x..",
                        .snares = "....x...",
                        .hall = {0.4, 1.6}};

// A recipe holds a plain function pointer without arguments, so the theme comes in as a template
// parameter and each theme gets its own function.
template <const Theme& theme>
Stereo spinning() {
    Mix mix(step);
    mix.play(theme.melody.instrument, theme.melody.score, {0, theme.melody.gain, 0.2});
    // One bar of figure on each of four chords gives the same 32 steps as the melody.
    mix.play(theme.harmony.instrument, accompany(theme.chords, theme.harmony.score),
             {0, theme.harmony.gain, -0.35});
    mix.play(bass, accompany(theme.chords, theme.bassLine), {.gain = 0.45});
    mix.beat(kick(), theme.kicks, {0, 0.4, 0, bars});
    mix.beat(snare(), theme.snares, {0, 0.3, -0.1, bars});
    // The reels' own ticking, twice a step.
    mix.beat(woodBlock(1760), "xo", {0, 0.08, -0.4, 4 * bars});
    // Starting half a step late puts these 32 hits midway between those of the wood block. The
    // last comes at 4.725 s, still inside the loop.
    mix.beat(shaker(), "x", {step / 2, 0.07, 0.4, 8 * bars});
    return mix.loop(8 * bars, theme.hall);
}

// Plays the cadence over the home chord alone, with a thud for each of five reels. Its timing
// relies on the reels landing two steps apart.
template <const Theme& theme>
Stereo landing() {
    Mix mix(step);
    const std::span home(theme.chords, 1);
    mix.play(theme.melody.instrument, theme.cadence, {0, theme.melody.gain, 0.2});
    // The chord waits for step 8, or 1.2 s, where the fifth reel, the last cadence note and the
    // returning bass root meet.
    mix.play(theme.harmony.instrument, accompany(home, "X - -"), {8 * step, theme.harmony.gain, -0.35});
    mix.play(bass, accompany(home, "R - . . V - . . R - -"), {.gain = 0.4});
    for (int reel = 0; reel < 5; ++reel) {
        // Reels land at 0, 0.3, 0.6, 0.9 and 1.2 s and move from left to right, from pan -0.5 to
        // 0.5.
        const double at = 2 * reel * step, pan = 0.25 * (reel - 2);
        mix.add(slide(260, 98, 0.18), {at, 0.6, pan});
        mix.add(woodBlock(880), {at, 0.3, pan});
    }
    // This leaves a second after the last reel for its notes to ring, before the hall's echoes.
    return mix.once(2.2, theme.hall);
}

// Adds a room's loop and cadence as a pair built from one theme, so the two share instruments,
// levels and hall.
template <const Theme& theme>
void addRoom(std::vector<Recipe>& all, const std::string& room) {
    all.push_back({{"bg/" + room + "/reelSpin/reelSpin.mp3"}, spinning<theme>, Loudness::bed});
    all.push_back({{"bg/" + room + "/reelSpin/reelSpin1.mp3"}, landing<theme>});
}

} // namespace

// A new room needs a theme above and one line here; the string becomes its folder in both paths.
std::vector<Recipe> recipes() {
    std::vector<Recipe> all;
    addRoom<fairground>(all, "RedorizIriri");
    addRoom<heroes>(all, "ZozudUdizo");
    addRoom<monsters>(all, "DiredozAzuro");
    addRoom<party>(all, "VaDizUvoze");
    addRoom<island>(all, "VavodIduzOraro");
    addRoom<zombies>(all, "DoririRaruz");
    return all;
}

} // namespace sounds
