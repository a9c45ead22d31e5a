/*
 * Scatters many short hits over a mix at random times, levels and places. Fixed seeds make every
 * bake the same, so an added or reordered draw changes all that follow it.
 */
#include "sounds/kit/Showers.h"

#include "sounds/kit/Percussion.h"

namespace sounds {

void pourCoins(Mix& mix, double seconds, Cue cue) {
    Noise chance(5);
    // Gaps of 15 to 50 ms stretch up to threefold towards the end.
    for (double time = 0; time < seconds; time += chance.between(0.015, 0.05) * (1 + 2 * time / seconds)) {
        const double gain = cue.gain * chance.between(0.4, 1) * (1 - 0.5 * time / seconds);
        const double pan = chance.between(-0.7, 0.7);
        mix.add(coin(chance.between(2600, 4400)), {cue.at + time, gain, pan});
    }
}

void applaud(Mix& mix, double seconds) {
    Noise chance(6);
    for (int person = 0; person < 70; ++person) {
        const Mono hands = clap(chance.between(750, 2400), person);
        // With 3.4 seconds, people stop between 1.53 and 3.4.
        const double pace = chance.between(0.17, 0.28), end = seconds * chance.between(0.45, 1);
        const double nearness = chance.between(0.3, 1), pan = chance.between(-0.9, 0.9);
        for (double time = chance.between(0, 0.4); time < end; time += pace * chance.between(0.9, 1.1))
            mix.add(hands, {time, nearness * (1 - 0.5 * time / end), pan});
    }
}

} // namespace sounds
