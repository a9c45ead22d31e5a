/*
 * Plays sounds on numbered voices, each being the SDL_mixer channel of the same number. `start`
 * stores the sound beside its chunk, because the chunk only points to the samples. A voice is free
 * for another sound only after it has been released, has fallen silent and `sweep` has then run.
 */
#include "engine/sdl/Mixer.h"

#include "engine/assets/Sample.h"

#include <alsa/asoundlib.h>

#include <cmath>

namespace engine {
namespace {

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

Subsystem startAudio() {
    // Without a sound card ALSA would fill the terminal with its search for one.
    snd_lib_error_set_handler(ignoreComplaint);
    return Subsystem(SDL_INIT_AUDIO);
}

} // namespace

Mixer::Mixer() : audio_(startAudio()) {
    constexpr int bufferFrames = 1024;
    // The last 0 allows no other format, so SDL converts for the device and the samples can be
    // played as they are.
    if (Mix_OpenAudioDevice(Sample::rate, AUDIO_S16SYS, Sample::channels, bufferFrames, nullptr, 0) != 0)
        throw std::runtime_error(SDL_GetError());
}

Mixer::~Mixer() {
    Mix_CloseAudio();
}

int Mixer::start(const Sound& sound, double volume, int plays) {
    const int voice = freeVoice();
    // SDL_mixer only reads the samples.
    const Mix_Chunk chunk{.abuf = const_cast<Uint8*>(sound->pcm().data()),
                          .alen = static_cast<Uint32>(sound->pcm().size()),
                          .volume = MIX_MAX_VOLUME};
    voices_[voice] = {sound, chunk, true};
    setVolume(voice, volume);
    // SDL_mixer counts repeats: 1 play is 0 of them, and 0 plays give -1, which loops until
    // halted.
    Mix_PlayChannel(voice, &voices_[voice].chunk, plays - 1);
    return voice;
}

void Mixer::setVolume(int voice, double volume) {
    Mix_Volume(voice, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void Mixer::halt(int voice) {
    Mix_HaltChannel(voice);
}

void Mixer::release(int voice) {
    voices_[voice].held = false;
}

void Mixer::sweep() {
    for (int voice = 0; voice < std::ssize(voices_); ++voice)
        if (voices_[voice].sound && !voices_[voice].held && !Mix_Playing(voice)) {
            // Halting takes the mixer's lock, so it has finished with the samples.
            halt(voice);
            voices_[voice].sound.reset();
        }
}

int Mixer::freeVoice() {
    const int count = static_cast<int>(voices_.size());
    for (int voice = 0; voice < count; ++voice)
        if (!voices_[voice].sound)
            return voice;
    // The old count is the first new voice: growing from 32 to 64 returns 32.
    voices_.resize(count + 32);
    Mix_AllocateChannels(static_cast<int>(voices_.size()));
    return count;
}

} // namespace engine
