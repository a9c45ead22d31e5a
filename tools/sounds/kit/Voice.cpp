/*
 * Speaks words through espeak-ng and polishes the result into a finished voice. The synthesiser
 * starts once, on the first announcement, and hands its samples to a callback that fills a buffer.
 * That buffer is trimmed, then resampled to the kit's rate while it is doubled, filtered and
 * squeezed.
 */
#include "sounds/kit/Voice.h"

#include <espeak-ng/speak_lib.h>

#include <cstdlib>
#include <stdexcept>

namespace sounds {
namespace {

// Appends to the buffer whose address speak() passed as user data; returning 0 lets the synthesis
// go on.
int collect(short* samples, int count, espeak_EVENT* events) {
    auto& speech = *static_cast<Mono*>(events->user_data);
    for (int i = 0; i < count; ++i)
        speech.push_back(samples[i] / 32768.0F);
    return 0;
}

/// Returns the synthesiser's sample rate.
int startSynthesiser() {
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0 || espeak_SetVoiceByName("en-us+f3") != EE_OK)
        throw std::runtime_error("espeak-ng has no English voice");
    espeak_SetSynthCallback(collect);
    espeak_SetParameter(espeakRATE, 140, 0);
    espeak_SetParameter(espeakPITCH, 55, 0);
    espeak_SetParameter(espeakRANGE, 90, 0);
    espeak_SetParameter(espeakVOLUME, 70, 0);
    return rate;
}

Mono speak(const std::string& words) {
    Mono speech;
    std::srand(1); // The synthesiser draws its breath noise from here.
    espeak_Synth(words.c_str(), words.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &speech);
    const auto audible = [](float sample) { return std::abs(sample) > 0.003F; };
    // The tail goes first. If nothing is audible, this erases everything, and the check below
    // throws, so callers never get an empty buffer.
    speech.erase(std::find_if(speech.rbegin(), speech.rend(), audible).base(), speech.end());
    speech.erase(speech.begin(), std::ranges::find_if(speech, audible));
    if (speech.empty())
        throw std::runtime_error("espeak-ng cannot say " + words);
    return speech;
}

double sampleAt(const Mono& speech, double position) {
    // Stopping before the last sample keeps index + 1 in range; the delayed copy starts at
    // negative positions, which are silent.
    if (position < 0 || position >= static_cast<double>(speech.size() - 1))
        return 0;
    const auto index = static_cast<std::size_t>(position);
    return std::lerp(speech[index], speech[index + 1], position - std::floor(position));
}

} // namespace

Mono announce(const std::string& words) {
    static const double rate = startSynthesiser();
    const Mono speech = speak(words);
    const double peak = std::ranges::max(speech);
    Filter rumble, presence, hiss;
    // The extra 40 ms hold the copy's lag of at most 24 ms and render's closing fade of 10 ms.
    return render(static_cast<double>(speech.size()) / rate + 0.04, [&](double time) {
        // A second, drifting copy and a gentle squeeze take the buzz off the bare voice.
        const double lag = 0.022 + 0.002 * std::sin(tau * 1.3 * time);
        const double doubled = sampleAt(speech, time * rate) + 0.3 * sampleAt(speech, (time - lag) * rate);
        const double voice = rumble.highPass(doubled / peak, 130);
        return hiss.lowPass(std::tanh(1.2 * (voice + 0.6 * presence.bandPass(voice, 3000, 1))), 7500);
    });
}

} // namespace sounds
