/*
 * Builds each instrument's note in one of two ways. Struck and plucked ones hand a table of
 * partials to ring, which gives each overtone its own decay. Sustained ones run oscillators and
 * filters sample by sample inside sustain, which adds the attack and the release. The oscillators
 * and filters keep state between samples, so each note makes its own.
 */
#include "sounds/kit/Instruments.h"

#include "sounds/kit/Partials.h"

namespace sounds {
namespace {

struct Envelope {
    double attack, release;
};

// The release is added after `seconds`, so the note sounds longer than it is held. The closing
// factor is squared: where `open` is 0.5 the level is 0.25.
template <class Wave>
Mono sustain(double seconds, Envelope envelope, Wave wave) {
    return render(seconds + envelope.release, [&](double time) {
        const double open = 1 - rise(time - seconds, envelope.release);
        return wave(time) * rise(time, envelope.attack) * open * open;
    });
}

/// A factor for the frequency. It sets in gradually, as a player's does.
double vibrato(double time, double depth) {
    // A depth of 0.004 sways a note of 440 Hz by at most 1.76 Hz, 5.5 times a second.
    return 1 + depth * rise(time, 0.3) * std::sin(tau * 5.5 * time);
}

} // namespace

Mono bell(double hz, double) {
    constexpr Partial partials[] = {
        {1, .7, 1.5}, {1.002, .2, 1.3}, {2, .2, .8}, {3, .08, .5}, {5.4, .06, .15}};
    return ring(hz, partials);
}

Mono marimba(double hz, double) {
    // Above about 1429 Hz the partial at 9.8 would pass the limit of 14000 Hz in ring, which
    // leaves it out.
    constexpr Partial partials[] = {{1, 1, .6}, {4, .3, .16}, {9.8, .08, .04}};
    return ring(hz, partials);
}

Mono steelDrum(double hz, double) {
    constexpr Partial partials[] = {
        {1, .65, .9}, {2.003, .45, .7}, {2.99, .2, .45}, {4.02, .12, .25}, {6.1, .05, .1}};
    return ring(hz, partials);
}

Mono vibraphone(double hz, double seconds) {
    // The second partial beats against the first, as the instrument's rotating vanes make it do.
    const Partial partials[] = {{1, .75, 4}, {1 + 4.5 / hz, .13, 4}, {4, .16, .9}, {10, .03, .12}};
    return ring(hz, partials, seconds + 0.1);
}

Mono electricPiano(double hz, double seconds) {
    constexpr Partial partials[] = {{1, .7, 4}, {2, .3, 2.2}, {3, .12, 1.2}, {4, .05, .7}, {7, .03, .2}};
    return ring(hz, partials, seconds);
}

Mono pluck(double hz, double seconds) {
    std::vector<Partial> partials;
    for (double n = 1; n <= 14; ++n)
        partials.push_back({n, std::sin(n * 0.6) / n, 1.8 / (1 + 0.45 * n)});
    return ring(hz, partials, seconds);
}

Mono bass(double hz, double seconds) {
    // Strong overtones carry the line on speakers that are too small for the fundamental.
    constexpr Partial partials[] = {{1, .7, 3}, {2, .45, 1.6}, {3, .22, .9}, {4, .1, .5}, {5, .05, .25}};
    return ring(hz, partials, seconds * 0.85);
}

Mono brass(double hz, double seconds) {
    Oscillator first, second;
    Filter flare;
    return sustain(seconds * 0.9, {0.02, 0.1}, [&](double time) {
        const double pitch = hz * vibrato(time, 0.004) * (1 - 0.02 * decay(time, 0.1));
        // The breath opens the filter as well: at 440 Hz the cutoff nears 3660 Hz when `blow` is
        // near 1, and sinks towards 2460 Hz as it settles at 0.6.
        const double blow = rise(time, 0.04) * (0.6 + 0.4 * decay(time, 0.8));
        const double lips = 0.6 * first.saw(pitch * 1.002) + 0.3 * second.saw(pitch * 0.997);
        return flare.lowPass(lips, hz * 1.5 + 3000 * blow, 0.9);
    });
}

Mono strings(double hz, double seconds) {
    Oscillator first, second, third;
    Filter body;
    return sustain(seconds, {0.25, 0.5}, [&](double) {
        // At 440 Hz the outer two saws run at 441.76 and 438.46 Hz, and their slow drift against
        // the first makes one note sound like several players.
        return 0.4 * body.lowPass(first.saw(hz) + second.saw(hz * 1.004) + third.saw(hz * 0.9965), 1500);
    });
}

Mono organ(double hz, double seconds) {
    Oscillator pipe, octave, twelfth, fifteenth;
    return sustain(seconds * 0.8, {0.012, 0.06}, [&](double time) {
        const double pitch = hz * vibrato(time, 0.005);
        // The levels add up to 0.97, so the sum stays within full scale even where all four peaks
        // meet.
        return 0.45 * pipe.sine(pitch) + 0.28 * octave.sine(pitch * 2.003) + 0.16 * twelfth.sine(pitch * 3) +
               0.08 * fifteenth.sine(pitch * 4.004);
    });
}

Mono flute(double hz, double seconds) {
    Oscillator pipe, octave, twelfth;
    Noise breath;
    Filter mouth;
    return sustain(seconds * 0.95, {0.05, 0.12}, [&](double time) {
        const double pitch = hz * vibrato(time, 0.004);
        return 0.55 * pipe.sine(pitch) + 0.13 * octave.sine(pitch * 2) + 0.05 * twelfth.sine(pitch * 3) +
               0.1 * mouth.bandPass(breath(), hz * 2, 3);
    });
}

Mono theremin(double hz, double seconds) {
    Oscillator tone, octave;
    return sustain(seconds, {0.06, 0.15}, [&](double time) {
        // The note slides up from about 6% flat, at 440 Hz from near 414 Hz.
        const double pitch = hz * vibrato(time, 0.016) * (1 - 0.06 * decay(time, 0.35));
        return 0.55 * tone.sine(pitch) + 0.1 * octave.sine(pitch * 2);
    });
}

} // namespace sounds
