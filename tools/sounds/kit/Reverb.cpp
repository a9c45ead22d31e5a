#include "sounds/kit/Reverb.h"

namespace sounds {
namespace {

/// Adds echoes every `delay` samples to `out`, each duller and fainter than the last.
void addComb(const Mono& in, Mono& out, std::size_t delay, double seconds) {
    const auto feedback = static_cast<float>(decay(static_cast<double>(delay) / sampleRate, seconds));
    // The tiny offset keeps a dying echo out of the subnormal numbers, which are very slow.
    constexpr float offset = 1e-12F;
    Mono line = in;
    float dull = 0;
    for (std::size_t i = delay; i < in.size(); ++i) {
        dull += 0.6F * (line[i - delay] - dull) + offset;
        line[i] += feedback * dull;
        out[i] += dull;
    }
}

/// Smears each echo into many without colouring it.
void diffuse(Mono& sound, std::size_t delay) {
    Mono line(sound.size() + delay);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        line[i + delay] = sound[i] + 0.6F * line[i];
        sound[i] = line[i] - 0.6F * line[i + delay];
    }
}

/// `spread` lengthens every delay, so that the two ears hear different echoes.
void addEchoes(const Mono& source, Mono& channel, Hall hall, std::size_t spread) {
    Mono echoes(source.size());
    for (const std::size_t delay : {1009, 1153, 1297, 1433, 1583, 1741, 1879})
        addComb(source, echoes, delay + spread, hall.seconds);
    for (const std::size_t delay : {587, 379, 163})
        diffuse(echoes, delay + spread);
    for (std::size_t i = 0; i < channel.size(); ++i)
        channel[i] += static_cast<float>(hall.wet * 0.3) * echoes[i];
}

} // namespace

void reverberate(Stereo& sound, Hall hall) {
    Mono source(sound.left.size());
    Filter dryBass;
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<float>(dryBass.highPass((sound.left[i] + sound.right[i]) / 2, 220));
    for (Mono* each : {&source, &sound.left, &sound.right})
        each->resize(each->size() + samplesIn(hall.seconds));
    addEchoes(source, sound.left, hall, 0);
    addEchoes(source, sound.right, hall, 38);
}

} // namespace sounds
