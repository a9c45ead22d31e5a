/*
 * Plays sounds and counts every playback down by the frame's seconds, not by what the device
 * reports. The list in `Audio` owns the playbacks, while a `Channel` holds a weak pointer that
 * goes dead once `advance` has erased an ended one. With a mixer and a sound, a playback also
 * holds a voice, which is given back when it ends.
 */
#include "engine/Audio.h"

#include "engine/assets/Sample.h"
#include "engine/sdl/Mixer.h"

#include <algorithm>

namespace engine {

struct Playback {
    double secondsLeft, volume;
    Callback onEnd;
    bool over = false;
    /// Null when the playback is silent.
    Mixer* mixer = nullptr;
    int voice = 0;

    // Callers check `over` first, since a second call would release the voice twice.
    void end() {
        over = true;
        if (mixer)
            mixer->release(voice);
    }
};

namespace {

// NaN fails the comparison and counts as 0, like a negative volume; 1.5 becomes 1.
double withinRange(double volume) {
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

} // namespace

bool Channel::playing() const {
    const auto playback = playback_.lock();
    return playback && !playback->over;
}

double Channel::volume() const {
    return playing() ? playback_.lock()->volume : 0;
}

void Channel::setVolume(double volume) {
    if (!playing())
        return;
    const auto playback = playback_.lock();
    playback->volume = withinRange(volume);
    if (playback->mixer)
        playback->mixer->setVolume(playback->voice, playback->volume);
}

void Channel::stop() {
    if (!playing())
        return;
    const auto playback = playback_.lock();
    // Halted before `end`, which gives the voice back.
    if (playback->mixer)
        playback->mixer->halt(playback->voice);
    playback->end();
}

Audio::Audio(Faults& faults, bool wanted) : faults_(faults) {
    try {
        if (wanted)
            mixer_ = std::make_unique<Mixer>();
    } catch (const std::runtime_error&) {
        // A machine without a sound device is no fault: the game runs silent.
    }
}

Audio::~Audio() = default;

Channel Audio::play(const Sound& sound, double volume, int repeats, const Scope& scope, Callback onEnd) {
    const int plays = std::max(repeats, 1);
    // A sound of 2 seconds with 3 repeats lasts 6 seconds.
    const auto playback = std::make_shared<Playback>(
        Playback{.secondsLeft = sound ? sound->seconds() * plays : 0, .volume = withinRange(volume)});
    if (onEnd)
        playback->onEnd = scope.guard(std::move(onEnd));
    if (mixer_ && sound) {
        playback->mixer = mixer_.get();
        playback->voice = mixer_->start(sound, playback->volume, plays);
    }
    playbacks_.push_back(playback);
    return Channel(playback);
}

void Audio::advance(double seconds) {
    // An end notice may start playbacks, which wait for the next frame.
    for (std::size_t i = 0, count = playbacks_.size(); i < count; ++i) {
        // Refers to the playback itself and not to its slot, as an end notice that plays a sound
        // may reallocate the list.
        Playback& playback = *playbacks_[i];
        playback.secondsLeft -= seconds;
        if (playback.over || playback.secondsLeft > 0)
            continue;
        // Ended before the notice runs, so a handler finds the channel no longer playing.
        playback.end();
        if (playback.onEnd)
            faults_.attempt(playback.onEnd);
    }
    // Erased only after the loop, which goes by index; this also drops what was stopped since the
    // last frame.
    std::erase_if(playbacks_, [](const auto& playback) { return playback->over; });
    if (mixer_)
        mixer_->sweep();
}

int Audio::channelCount() const {
    return static_cast<int>(std::ranges::count(playbacks_, false, &Playback::over));
}

} // namespace engine
