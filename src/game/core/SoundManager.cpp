/*
 * Keeps sounds by name, and a list of playbacks with the volume wanted for each. `playSound` adds
 * a record, and the other methods look up the one that currently holds the name. The wanted volume
 * is stored apart from the channel's, which is 0 while muted, so unmuting can restore it.
 * `crossFade` is built from two fades that address their sounds by name.
 */
#include "game/core/SoundManager.h"

#include "engine/AssetManager.h"
#include "engine/Runtime.h"

#include <algorithm>

namespace game {

void SoundManager::addSound(const std::string& name, Sound sound) {
    sounds_[name] = std::move(sound);
}

void SoundManager::addSounds(const AssetManager& assets, std::initializer_list<const char*> names) {
    for (const char* name : names)
        addSound(name, assets.sound(name));
}

void SoundManager::playSound(const std::string& name, double volume, int repeats) {
    const auto sound = sounds_.find(name);
    if (sound == sounds_.end() || !sound->second) {
        runtime_.faults.report(
            Faults::Kind::MissingAsset,
            "The sound you are trying to play (" + name +
                ") is not in the Sound Manager. Try adding it to the Sound Manager first.");
        return;
    }
    // Finished playbacks are dropped at each new start, which keeps the list from growing for
    // ever.
    std::erase_if(playbacks_, [](const Playback& playback) { return !playback.channel.playing(); });
    // The earlier playback sounds on without a name. After two overlapping plays of one sound,
    // `stopSound` ends only the second; `stopAllSounds` and `muteAll` still reach both.
    if (Playback* earlier = playing(name))
        earlier->name.clear();
    // The wanted volume is recorded even when the channel starts at 0.
    playbacks_.push_back(
        {name, runtime_.audio.play(sound->second, muted_ ? 0 : volume, repeats, fades_), volume});
}

void SoundManager::stopSound(const std::string& name) {
    if (Playback* playback = playing(name))
        playback->channel.stop();
}

void SoundManager::stopAllSounds() {
    for (Playback& playback : playbacks_)
        playback.channel.stop();
    playbacks_.clear();
    // Fades and playbacks are started with this scope, so it is renewed once they are all stopped.
    fades_.renew();
}

bool SoundManager::soundIsPlaying(const std::string& name) const {
    return std::ranges::any_of(playbacks_, [&](const Playback& playback) {
        return playback.name == name && playback.channel.playing();
    });
}

void SoundManager::setVolume(const std::string& name, double volume) {
    if (Playback* playback = mustBePlaying(name)) {
        playback->volume = volume;
        playback->channel.setVolume(muted_ ? 0 : volume);
    }
}

void SoundManager::crossFade(const std::string& fadeOut, const std::string& fadeIn, double seconds,
                             double volume, int repeats) {
    // A new sound starts silent and rises from 0. One already playing at 0.4 goes from 0.4 to
    // `volume`, without a restart.
    if (!soundIsPlaying(fadeIn))
        playSound(fadeIn, 0, repeats);
    // If the first sound is not playing, that is reported and the second still fades in.
    fade(fadeOut, 0, seconds, [this, fadeOut] { stopSound(fadeOut); });
    fade(fadeIn, volume, seconds, [] {});
}

void SoundManager::muteAll(bool mute) {
    muted_ = mute;
    // The stored volumes stay untouched: a sound at 0.6 goes to 0 when muted and back to 0.6
    // afterwards.
    for (Playback& playback : playbacks_)
        playback.channel.setVolume(mute ? 0 : playback.volume);
}

// At most one playing record bears a name, because `playSound` clears the earlier one. The pointer
// goes into the vector, so it must not be kept across a `playSound`.
SoundManager::Playback* SoundManager::playing(const std::string& name) {
    const auto found = std::ranges::find_if(playbacks_, [&](const Playback& playback) {
        return playback.name == name && playback.channel.playing();
    });
    return found == playbacks_.end() ? nullptr : &*found;
}

SoundManager::Playback* SoundManager::mustBePlaying(const std::string& name) {
    Playback* playback = playing(name);
    if (!playback)
        runtime_.faults.report(Faults::Kind::Thrown,
                               "This sound (id = " + name + " ) is not currently playing");
    return playback;
}

void SoundManager::fade(const std::string& name, double volume, double seconds, Callback then) {
    const Playback* playback = mustBePlaying(name);
    if (!playback)
        return;
    // A fade that outlasts its playback must leave the next one of that name alone.
    const auto lasts = [this, name, channel = playback->channel] {
        return channel.playing() && soundIsPlaying(name);
    };
    // Going through `setVolume` updates the stored volume as well, so a fade advances silently
    // while muted and unmuting lands at its current level.
    const auto apply = [this, name, lasts](double now) {
        if (lasts())
            setVolume(name, now);
    };
    // The fade starts from the stored volume, not from the 0 of a muted channel.
    runtime_.clock.tween(fades_, seconds)
        .number(playback->volume, volume, apply)
        .ease(Ease::Linear)
        .onEnd([lasts, then = std::move(then)] {
            if (lasts())
                then();
        });
}

} // namespace game
