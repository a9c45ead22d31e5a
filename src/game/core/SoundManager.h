#pragma once

#include "engine/Audio.h"
#include "game/core/Vocabulary.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class AssetManager;
class Runtime;
} // namespace engine

namespace game {

/// Plays, stops, fades and mutes sounds by name. A name stands for its latest playback. Asking for what
/// can't be done is logged and skipped.
class SoundManager {
public:
    explicit SoundManager(Runtime& runtime) : runtime_(runtime) {}

    /// Replaces a sound of the same name.
    void addSound(const std::string& name, Sound sound);
    /// Each under the name that it has in the asset manager.
    void addSounds(const AssetManager& assets, std::initializer_list<const char*> names);

    /// `repeats` of 0 and 1 both play it once.
    void playSound(const std::string& name, double volume = 1, int repeats = 1);
    void stopSound(const std::string& name);
    void stopAllSounds();
    bool soundIsPlaying(const std::string& name) const;

    void setVolume(const std::string& name, double volume);
    /// Starts the second sound unless it is playing, and stops the first when it has faded out.
    void crossFade(const std::string& fadeOut, const std::string& fadeIn, double seconds = 2,
                   double volume = 1, int repeats = 1);

    /// Holds for sounds started later too.
    void muteAll(bool mute = true);
    bool muted() const { return muted_; }

private:
    struct Playback {
        /// Empty once a later playback has taken the name.
        std::string name;
        Channel channel;
        double volume = 1;
    };

    Playback* playing(const std::string& name);
    /// The same, but logs a name that is not playing.
    Playback* mustBePlaying(const std::string& name);
    void fade(const std::string& name, double volume, double seconds, Callback then);

    Runtime& runtime_;
    std::map<std::string, Sound> sounds_;
    std::vector<Playback> playbacks_;
    bool muted_ = false;
    Scope fades_;
};

} // namespace game
