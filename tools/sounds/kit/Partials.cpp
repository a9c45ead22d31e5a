/*
 * Adds up the decaying sines of a struck body and fades the sum once the note is let go.
 */
#include "sounds/kit/Partials.h"

namespace sounds {

Mono ring(double hz, std::span<const Partial> partials, double held) {
    constexpr double damping = 0.12, highestHz = 14000;
    // Held for 0.5 seconds, a body that could ring for 4 ends at 0.62. There must be at least one
    // partial.
    const double seconds =
        std::min(held + damping, std::ranges::max(partials, {}, &Partial::seconds).seconds);
    std::vector<double> sum(samplesIn(seconds));
    for (const Partial& partial : partials) {
        if (hz * partial.ratio > highestHz)
            continue;
        // A dying sine by recurrence: two multiplications a sample.
        const double angle = tau * hz * partial.ratio / sampleRate;
        const double loss = decay(1.0 / sampleRate, partial.seconds);
        // Each sample follows from the two before it, so the loop needs no sine and no
        // exponential.
        const double pull = 2 * loss * std::cos(angle);
        double previous = 0, current = partial.level * std::sin(angle);
        // Stops at twice the partial's time, when too little is left to be worth the work.
        const std::size_t audible = std::min(sum.size(), samplesIn(2 * partial.seconds));
        for (std::size_t i = 0; i < audible; ++i) {
            sum[i] += current;
            const double next = pull * current - loss * loss * previous;
            previous = current;
            current = next;
        }
    }
    return render(seconds, [&, next = sum.begin()](double time) mutable {
        const double open = 1 - rise(time - held, damping);
        return *next++ * open * open;
    });
}

} // namespace sounds
