/*
 * Measures a sound by its loudest fifth of a second and scales both channels by one gain, which
 * keeps the stereo balance.
 */
#include "sounds/kit/Loudness.h"

namespace sounds {
namespace {

/// Leaves room for the overshoot of the MP3 decoder.
constexpr double ceiling = 0.75;

double loudestLevel(const Stereo& sound) {
    const std::size_t window = samplesIn(0.2);
    Filter left, right;
    // Running totals with a leading zero give the energy of a stretch by one subtraction.
    std::vector<double> energy{0};
    double loudest = 0;
    for (std::size_t i = 0; i < sound.left.size(); ++i) {
        // The ear makes little of the deepest bass.
        const double l = left.highPass(sound.left[i], 80), r = right.highPass(sound.right[i], 80);
        energy.push_back(energy.back() + (l * l + r * r) / 2);
        loudest = std::max(loudest, energy.back() - energy[i - std::min(i, window)]);
    }
    // A sound shorter than the window is still divided by the whole window, so it measures
    // quieter.
    return std::sqrt(loudest / static_cast<double>(window));
}

double peakOf(const Mono& channel) {
    const auto [low, high] = std::ranges::minmax(channel);
    return std::max(-low, high);
}

} // namespace

Stereo levelled(Stereo sound, Loudness loudness) {
    const double wanted = std::pow(10, -static_cast<int>(loudness) / 20.0) / loudestLevel(sound);
    const double allowed = ceiling / std::max(peakOf(sound.left), peakOf(sound.right));
    // With a loudest level of 0.2, `effect` wants a gain of 0.79, but a peak of 1 allows 0.75.
    const auto gain = static_cast<float>(std::min(wanted, allowed));
    for (Mono* channel : {&sound.left, &sound.right})
        for (float& sample : *channel)
            sample *= gain;
    return sound;
}

} // namespace sounds
