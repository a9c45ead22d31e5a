/*
 * Makes drums and effects from three sources: tables of partials for tuned bodies, filtered noise
 * for rattles and air, and a sliding sine for the kick. Noise generators start from fixed seeds or
 * the caller's, so a recipe gives the same samples at each call.
 */
#include "sounds/kit/Percussion.h"

#include "sounds/kit/Partials.h"

namespace sounds {

Mono kick() {
    return slide(160, 52, 0.3);
}

Mono snare() {
    Noise wires;
    Filter colour;
    Oscillator skin;
    return render(0.25, [&](double time) {
        // The skin dies in about half the time of the wires, which leaves the rattle as the tail.
        return colour.bandPass(wires(), 3200, 0.6) * decay(time, 0.25) +
               0.5 * skin.sine(196) * decay(time, 0.12);
    });
}

Mono tom(double hz) {
    const Partial partials[] = {{1, .8, .6}, {1.5, .35, .3}, {2, .25, .2}, {2.44, .15, .12}, {5.3, .1, .03}};
    return ring(hz, partials);
}

Mono woodBlock(double hz) {
    constexpr Partial partials[] = {{1, .8, .08}, {2.3, .35, .04}, {3.9, .18, .02}};
    return ring(hz, partials);
}

Mono shaker() {
    Noise seeds(2);
    Filter colour;
    return render(0.12, [&](double time) {
        return 2 * colour.bandPass(seeds(), 7500, 1.4) * rise(time, 0.01) * decay(time, 0.12);
    });
}

Mono cymbal(double seconds) {
    Noise metal(3);
    Filter wash, ping;
    return render(seconds, [&](double time) {
        // Drawn once a sample, so both filters colour the same noise.
        const double noise = metal();
        return (wash.bandPass(noise, 7800, 1) + ping.bandPass(noise, 4700, 7)) * decay(time, seconds);
    });
}

Mono clap(double hz, std::uint64_t seed) {
    Noise air(seed);
    Filter palms;
    return render(0.08, [&](double time) { return 3 * palms.bandPass(air(), hz, 1.8) * decay(time, 0.08); });
}

Mono coin(double hz) {
    constexpr Partial partials[] = {
        {1, .5, .3}, {1.012, .2, .25}, {1.73, .3, .18}, {2.33, .2, .1}, {3.9, .1, .04}};
    return ring(hz, partials);
}

Mono whoosh(double fromHz, double toHz, double seconds) {
    Noise air(4);
    Filter colour, soften;
    return render(seconds, [&](double time) {
        // Both filters follow the glide: at 600 Hz the low-pass sits at 1800 Hz.
        const double hz = glide(fromHz, toHz, time / seconds);
        return 3 * soften.lowPass(colour.bandPass(air(), hz, 2), 3 * hz) * swell(time, seconds);
    });
}

Mono slide(double fromHz, double toHz, double seconds) {
    Oscillator tone;
    return render(seconds, [&](double time) {
        // The ends are swapped because the decay runs from 1 towards 0, so the tone starts at
        // `fromHz`, drops fast and then settles near `toHz`.
        return tone.sine(glide(toHz, fromHz, decay(time, seconds * 0.6))) * decay(time, seconds);
    });
}

} // namespace sounds
